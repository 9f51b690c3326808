/*
 * Turns the trigger's drag and release events into calls on the windows service, with _isSameTap
 * carried between them so that a start is announced once per touch.
 */
#include "ui/controls/ui_drag_input.h"

#include "engine/canvas/input/event_trigger.h"
#include "engine/content/content.h"
#include "foundations/extensions/service_extensions.h"
#include "ui/windows/windows_service_interface.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UIDragInput);

void UIDragInput::Construct(const Ref<IWindowsService>& windowsService) {
  _windowsService = ThrowIfNull(windowsService);
  _subscriptions += _trigger->OnDragged.Add(this, &UIDragInput::OnDrag);
  _subscriptions += _trigger->OnReleased.Add(this, &UIDragInput::OnUp);
}

void UIDragInput::OnDrag(const PointerEvent&) {
  // The first drag event after a release is reported twice, as a start and then as a drag; OnUp
  // rearms this.
  if (!std::exchange(_isSameTap, true)) _windowsService->OnDragStarted(_key);
  _windowsService->OnDrag(_key);
}

void UIDragInput::Describe(Fields& fields) {
  fields("trigger", _trigger);
  fields("key", _key);
}

}  // namespace vantor
