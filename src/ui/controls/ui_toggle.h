#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class Button;
class Font;
class Image;
class Label;
class Slider;
class Sprite;
class Toggle;

// An on/off switch that is worked by a button, a toggle or a slider, and shows its state with a
// picture and a caption.
class UIToggle : public UIBase {
 public:
  // For every SetState, changed or not.
  Event<bool> OnValueChanged;
  // With the id of the click sound, which the owner plays.
  Event<int32_t> OnSoundPlayed;

  bool IsOn() const { return _value; }
  void SetState(bool on, bool playSound);

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;

 private:
  struct Look {
    std::string textKey;
    std::shared_ptr<Font> font;
    std::shared_ptr<Sprite> sprite;
    Color color = kWhite;
  };

  void ShowPicture();
  void ShowCaption();
  void PlaySound() { OnSoundPlayed.Raise(_soundOnButtonClick); }

  Ref<Toggle> _toggle;
  Ref<Button> _button;
  Ref<Slider> _slider;
  int32_t _soundOnButtonClick = 12;
  Ref<Image> _targetImage;
  Ref<Label> _targetTextContainer;
  Look _on = {"On"};
  Look _off = {"Off"};
  bool _value = false;

  Subscriptions _subscriptions;
};

}  // namespace vantor
