#pragma once

#include <vector>

#include "engine/canvas/controls/control.h"
#include "engine/core/event.h"
#include "engine/scene/bound_event.h"

namespace vantor {

// A control that each click switches on or off. Its check mark is active while it is on.
class Toggle : public Control, public IClickHandler {
 public:
  // Only for a real change.
  Event<bool> OnValueChanged;

  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);
  void SetOnSilently(bool isOn);

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override;

 private:
  bool _isOn = false;
  Ref<Node> _checkMark;
  std::vector<BoundCall> _boundCalls;
};

}  // namespace vantor
