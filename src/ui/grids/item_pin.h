#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "ui/items/ui_item.h"

namespace vantor {

class Button;
class IWindowsService;
class Image;
class Sprite;

// The bullet of one page of a paged grid. A tap on it reports that page's index.
class ItemPin : public Component, public IUIItem {
 public:
  void Construct(const Ref<IWindowsService>& windowsService);
  void Initialize(int32_t id);
  void SetState(bool isOn);

  void Initialize(const ValueList& parameters) override;
  void DestroySelf() override;
  UIItemType ItemType() const override { return UIItemType::ItemPin; }

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;

 private:
  void ClickHandler();

  Ref<IWindowsService> _windowsService;
  Ref<Image> _imagePin;
  Ref<Button> _button;
  // Accepted in content, but the sprite always switches.
  bool _spriteSwitch = true;
  std::shared_ptr<Sprite> _spritePinOn;
  std::shared_ptr<Sprite> _spritePinOff;
  int32_t _id = -1;

  Subscription _click;
};

}  // namespace vantor
