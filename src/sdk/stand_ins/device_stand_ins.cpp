#include "sdk/stand_ins/device_stand_ins.h"

#include "engine/platform/platform.h"
#include "engine/platform/uuid.h"

namespace vantor {

void IdentityStandIn::GetAppId(AppSetIdCallback callback) {
  Record("GetAppId");
  const auto id =
      Platform::Current().Settings().GetString(SettingKey("appId"), StoredId("AppSetId"));
  Answer("getAppId", [id, callback](bool worked) {
    if (worked) return callback.onSuccess(id);
    callback.onError("The identity service failed");
  });
}

std::string IdentityStandIn::DeviceId() {
  Record("DeviceId");
  return StoredId("DeviceId");
}

std::string IdentityStandIn::StoredId(std::string_view key) {
  if (_store.GetString(key).empty()) {
    _store.SetString(key, NewUuid());
    _store.Save();
  }
  return _store.GetString(key);
}

bool PermissionsStandIn::IsGranted(const std::string& permission) const {
  return _granted.contains(permission);
}

void PermissionsStandIn::Request(const std::string& permission,
                                 std::function<void(PermissionAnswer)> onAnswer) {
  Record("Request", {{"permission", permission}});
  Answer("request", [this, permission, onAnswer](bool isGranted) {
    if (isGranted) _granted.insert(permission);
    onAnswer(isGranted ? PermissionAnswer::Granted : PermissionAnswer::Denied);
  });
}

bool PermissionsStandIn::AreNotificationsEnabled() const {
  return BehaviourOf("notifications") == StandInBehaviour::Normal;
}

}  // namespace vantor
