/*
 * Flips a stored state on a click and shows it through the check mark. SetOn stores and shows the
 * state before it notifies, so handlers already see the new one.
 */
#include "engine/canvas/controls/toggle.h"

#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Toggle);

void Toggle::SetOn(bool isOn) {
  if (isOn == _isOn) return;
  SetOnSilently(isOn);
  InvokeAll(_boundCalls, isOn);
  OnValueChanged.Raise(isOn);
}

void Toggle::SetOnSilently(bool isOn) {
  _isOn = isOn;
  if (_checkMark) _checkMark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (CanAct()) SetOn(!_isOn);
}

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  fields("isOn", _isOn);
  fields("checkMark", _checkMark);
  fields("onValueChanged", _boundCalls);
}

// Matches the check mark to the loaded state without raising the event.
void Toggle::HandleWake() { SetOnSilently(_isOn); }

}  // namespace vantor
