#pragma once

#include "engine/platform/input.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class Button;

// The number of the click in the sound table. A negative number means no sound.
inline constexpr int32_t kClickSoundId = 12;

// Takes over a button's click: first the press effect, then the click sound and whatever a derived
// class does. Waking removes the handlers that code added to the button before.
class UIButtonBase : public UIBase {
 public:
  void Init() override;
  virtual void OnClick();
  virtual void OnTweenComplete();

  const Ref<Button>& ButtonObject() const { return _button; }

  void Describe(Fields& fields) override;

 protected:
  void HandleUpdate() override;

 private:
  Ref<Button> _button;
  int32_t _soundOnButtonClick = kClickSoundId;
  // A shortcut, which acts without the press effect.
  Key _key = Key::None;

  Subscription _clicked;
};

}  // namespace vantor
