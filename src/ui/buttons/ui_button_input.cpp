/*
 * Turns presses and releases on an EventTrigger into OnButtonAction events that carry the button's
 * key, on top of the click handling of UIButtonBase.
 */
#include "ui/buttons/ui_button_input.h"

#include "engine/canvas/input/event_trigger.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UIButtonInput);

void UIButtonInput::Init() {
  if (IsInited()) return;
  UIButtonBase::Init();
  if (!_trigger) _trigger = GetNode().GetComponent<EventTrigger>();
  // The trigger may be set in the fields, sit on the node already or be added here, so the lines
  // below have one to listen to.
  if (!_trigger) _trigger = GetNode().AddComponent<EventTrigger>();
  _subscriptions += _trigger->OnPressed.Add(this, &UIButtonInput::OnDown);
  _subscriptions += _trigger->OnReleased.Add(this, &UIButtonInput::OnUp);
}

void UIButtonInput::Describe(Fields& fields) {
  UIButtonBase::Describe(fields);
  fields("buttonKey", _buttonKey);
  fields("trigger", _trigger);
}

void UIButtonInput::SetPressed(bool pressed) {
  // Set before the event, so a listener that asks IsPressed sees the new state.
  _pressed = pressed;
  OnButtonAction.Raise(pressed, _buttonKey);
}

}  // namespace vantor
