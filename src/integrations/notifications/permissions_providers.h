#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/object.h"

namespace vantor {

class ISystemPermissions;

// Finds out whether the game may post notifications, asking the player where that is needed.
class IPermissionsProvider {
 public:
  using Callback = std::function<void(bool)>;

  virtual ~IPermissionsProvider() = default;

  virtual void RequestNotificationPermission(Callback callback) = 0;
  virtual void Dispose() = 0;
};

class BasePermissionProvider : public Object, public IPermissionsProvider {
 public:
  void Dispose() override {}
};

// For tools, where there is nobody to ask.
class EditorPermissionProvider : public BasePermissionProvider {
 public:
  void RequestNotificationPermission(Callback callback) override { callback(true); }
};

// Uses the runtime permission on systems that have one. A second request replaces one that waits.
class AndroidPermissionsProvider : public BasePermissionProvider {
 public:
  explicit AndroidPermissionsProvider(ISystemPermissions& system);

  void RequestNotificationPermission(Callback callback) override;
  void Dispose() override;

 private:
  void FocusChangedHandler(bool hasFocus);
  void Answer(bool isGranted);

  ISystemPermissions& _system;
  int _apiLevel;
  Callback _pending;

  Subscription _focusChanged;
};

}  // namespace vantor
