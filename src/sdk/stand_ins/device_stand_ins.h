#pragma once

#include <set>

#include "sdk/device/identity_plugin.h"
#include "sdk/device/system_permissions.h"
#include "sdk/stand_ins/stand_in.h"

namespace vantor {

class Preferences;

// Makes up its identifiers at random and keeps them. Its one operation is "getAppId"; the setting
// "appId" replaces its answer, and "isMissing" takes the plugin away.
class IdentityStandIn : public IIdentityPlugin, private StandIn {
 public:
  IdentityStandIn(CallRecord& record, Preferences& store)
      : StandIn(record, "identity"), _store(store) {}

  bool IsInstalled() const override { return !IsSet("isMissing"); }
  void GetAppId(AppSetIdCallback callback) override;
  std::string DeviceId() override;

 private:
  std::string StoredId(std::string_view key);

  Preferences& _store;
};

// Grants what it is asked for. Its operations are "request" and "notifications"; to fail is to
// refuse.
class PermissionsStandIn : public ISystemPermissions, private StandIn {
 public:
  explicit PermissionsStandIn(CallRecord& record) : StandIn(record, "permissions") {}

  bool IsGranted(const std::string& permission) const override;
  void Request(const std::string& permission,
               std::function<void(PermissionAnswer)> onAnswer) override;
  bool AreNotificationsEnabled() const override;

 private:
  std::set<std::string> _granted;
};

}  // namespace vantor
