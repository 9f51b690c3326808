/*
 * Shows one of two sprites according to a boolean state, and animates the change when a view is
 * present. UpdateData loads the sprites first and then calls SetState, so that the new pictures
 * reach the icon.
 */
#include "screens/hud/item_resource_vantor.h"

#include "engine/canvas/graphics/image.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/typed_reads.h"
#include "foundations/resources_loader_service.h"
#include "ui/views/kz_view.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ItemResourceVantor);

void ItemResourceVantor::UpdateData(const std::string& onPath, const std::string& offPath,
                                    bool state) {
  if (_view) _view->SetIndex(GetNode().SiblingIndex());
  if (!onPath.empty()) _spriteOn = ResourcesLoaderService::Load<Sprite>(onPath);
  if (!offPath.empty()) _spriteOff = ResourcesLoaderService::Load<Sprite>(offPath);
  SetState(state);
}

void ItemResourceVantor::SetState(bool state) {
  _icon->SetSprite(state ? _spriteOn : _spriteOff);
  // The sprite is set on every call, but the animation plays only when the state differs from the
  // last one. As _state starts false, a first call with true plays Select and a first call with
  // false plays nothing.
  if (state != _state && _view) {
    _view->PlayAnimation(state ? UIAnimationEvent::Select : UIAnimationEvent::Deselect);
  }
  _state = state;
}

void ItemResourceVantor::Initialize(const ValueList& parameters) {
  using ExtensionMethods::Get;
  UpdateData(Get<std::string>(parameters), Get<std::string>(parameters, 1), Get<bool>(parameters));
}

void ItemResourceVantor::DestroySelf() { Destroy(&GetNode()); }

std::string ItemResourceVantor::Description() const {
  return "[ItemResourceVantor] " + GetNode().Name();
}

void ItemResourceVantor::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("icon", _icon);
  fields("view", _view);
  fields("spriteOn", _spriteOn);
  fields("spriteOff", _spriteOff);
}

void ItemResourceVantor::HandleEnable() {
  if (_view) _view->PlayAnimation(UIAnimationEvent::Open);
}

}  // namespace vantor
