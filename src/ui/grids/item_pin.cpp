/*
 * Shows one of two sprites for its on or off state and passes clicks to the windows service with
 * the id it was initialized with. A click goes through a scale tween on the button, which is
 * handed the report as a callback.
 */
#include "ui/grids/item_pin.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/extensions/typed_reads.h"
#include "ui/tweens/tween_extensions.h"
#include "ui/windows/windows_service_interface.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemPin);

void ItemPin::Construct(const Ref<IWindowsService>& windowsService) {
  _windowsService = ThrowIfNull(windowsService);
}

void ItemPin::Initialize(int32_t id) {
  _id = id;
  // A new pin starts unlit until its owner sets the state. This needs no service, so Initialize
  // may come before Construct.
  SetState(false);
}

void ItemPin::SetState(bool isOn) {
  if (_imagePin) _imagePin->SetSprite(isOn ? _spritePinOn : _spritePinOff);
}

void ItemPin::Initialize(const ValueList& parameters) {
  Initialize(ExtensionMethods::Int(parameters));
}

// Hidden at once, or the row of bullets would jump aside for a frame when it is rebuilt.
void ItemPin::DestroySelf() {
  GetNode().SetActive(false);
  Destroy(&GetNode());
}

void ItemPin::Describe(Fields& fields) {
  fields("imagePin", _imagePin);
  fields("button", _button);
  fields("spriteSwitch", _spriteSwitch);
  fields("spritePinOn", _spritePinOn);
  fields("spritePinOff", _spritePinOff);
}

void ItemPin::HandleStart() {
  // The button is optional; ClickHandler can use it unchecked because it is subscribed only here.
  if (_button) _click = _button->OnClick.Add(this, &ItemPin::ClickHandler);
}

void ItemPin::ClickHandler() {
  // The pin may be destroyed before the tween calls back, so the callback checks its reference
  // before using it.
  const auto report = [self = Ref(this)] {
    if (self) self->_windowsService->PinClick_(self->_id);
  };
  TweenExtensions::TweenScale(&_button->GetNode(), report, TweenMode::PingPong, 1);
}

}  // namespace vantor
