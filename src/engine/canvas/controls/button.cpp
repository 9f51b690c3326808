/*
 * Runs the bound calls and then OnClick's handlers; a pointer click gets that far only while
 * CanAct holds.
 */
#include "engine/canvas/controls/button.h"

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Button);

void Button::Click() {
  InvokeAll(_boundCalls);
  OnClick.Raise();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (CanAct()) Click();
}

void Button::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("onClick", _boundCalls);
}

}  // namespace vantor
