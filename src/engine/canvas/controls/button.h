#pragma once

#include <vector>

#include "engine/canvas/controls/control.h"
#include "engine/core/event.h"
#include "engine/scene/bound_event.h"

namespace vantor {

// A control that is clicked. The calls bound in content ("onClick") come first and are not among
// the handlers of OnClick, so they outlast its Clear.
class Button : public Control, public IClickHandler {
 public:
  Event<> OnClick;

  // Acts as a click does, whatever the button's state.
  void Click();

  void OnPointerClick(const PointerEvent& event) override;
  void Describe(Fields& fields) override;

 private:
  std::vector<BoundCall> _boundCalls;
};

}  // namespace vantor
