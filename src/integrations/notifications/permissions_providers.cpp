/*
 * Finds out whether notifications may be posted and reports it through a callback. Where a dialog
 * is needed, the callback waits in _pending until the system answers or the game regains focus,
 * whichever is first; both ways end in Answer.
 */
#include "integrations/notifications/permissions_providers.h"

#include "engine/platform/platform.h"
#include "sdk/device/system_permissions.h"

namespace vantor {

namespace {

constexpr char kPostNotifications[] = "android.permission.POST_NOTIFICATIONS";
// Below this level there is no such permission to request, so the system's notification switch
// decides.
constexpr int kFirstLevelWithPermission = 33;

}  // namespace

AndroidPermissionsProvider::AndroidPermissionsProvider(ISystemPermissions& system)
    : _system(system),
      _apiLevel(Platform::Current().Info().apiLevel),
      _focusChanged(Platform::Current().OnFocusChanged.Add(
          this, &AndroidPermissionsProvider::FocusChangedHandler)) {}

void AndroidPermissionsProvider::RequestNotificationPermission(Callback callback) {
  if (_apiLevel < kFirstLevelWithPermission) return callback(_system.AreNotificationsEnabled());
  if (_system.IsGranted(kPostNotifications)) return callback(true);

  // Stored before the request, so that an answer given during the call finds it.
  _pending = std::move(callback);
  _system.Request(kPostNotifications, [self = Ref(this)](PermissionAnswer answer) {
    if (self) self->Answer(answer == PermissionAnswer::Granted);
  });
}

void AndroidPermissionsProvider::Dispose() {
  _focusChanged = {};
  // A waiting callback is dropped without being called.
  _pending = nullptr;
}

// A dialog that is left without a choice gives no answer, but the game gets its focus back.
void AndroidPermissionsProvider::FocusChangedHandler(bool hasFocus) {
  if (hasFocus && _pending) Answer(_system.IsGranted(kPostNotifications));
}

void AndroidPermissionsProvider::Answer(bool isGranted) {
  // Emptied before the call, so a second answer finds nothing and the callback may itself start a
  // new request.
  if (const Callback callback = std::exchange(_pending, nullptr)) callback(isGranted);
}

}  // namespace vantor
