#pragma once

#include "engine/canvas/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace vantor {

// Base of buttons, toggles and sliders. A disabled control lets pointer events go on up. One that
// is merely not interactable keeps them, does nothing and looks dimmed.
class Control : public Component, public IPressHandler {
 public:
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }
  // Active, enabled, interactable and in no group that is not.
  bool CanAct() const;

  // Multiplies the colour of everything on and below the node.
  Color Tint() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void HandleDisable() override;

 private:
  bool _isInteractable = true;
  bool _isPressed = false;
  Color _pressedTint{0.9f, 0.9f, 0.9f, 1};
  Color _disabledTint{0.62f, 0.62f, 0.68f, 1};
};

}  // namespace vantor
