/*
 * Decides whether a control may act and which tint shows its state. Groups above are consulted
 * afresh at each call, while the pressed state is stored from pointer down until pointer up or
 * disabling.
 */
#include "engine/canvas/controls/control.h"

#include "engine/canvas/canvas_group.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

bool Control::CanAct() const {
  if (!IsActiveAndEnabled() || !_isInteractable) return false;
  for (Ref<Node> node = &GetNode(); node; node = node->Parent()) {
    const auto group = node->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->IsInteractable()) return false;
  }
  return true;
}

Color Control::Tint() const {
  if (!_isInteractable) return _disabledTint;
  return _isPressed ? _pressedTint : kWhite;
}

void Control::OnPointerDown(const PointerEvent&) { _isPressed = CanAct(); }

void Control::OnPointerUp(const PointerEvent&) { _isPressed = false; }

void Control::Describe(Fields& fields) {
  fields("interactable", _isInteractable);
  fields("pressedTint", _pressedTint);
  fields("disabledTint", _disabledTint);
}

// Without this, a control disabled in mid-press could come back still tinted as pressed.
void Control::HandleDisable() { _isPressed = false; }

}  // namespace vantor
