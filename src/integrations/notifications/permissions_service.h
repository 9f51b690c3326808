/*
 * Gives access to one permission provider, which the service holds by value, so a reference from
 * Provider is good for as long as the service lives.
 */
#pragma once

#include "integrations/notifications/permissions_providers.h"

namespace vantor {

class IPermissionsService {
 public:
  virtual ~IPermissionsService() = default;

  virtual IPermissionsProvider& Provider() = 0;
};

// Holds the platform's permission provider.
class PermissionsService : public IPermissionsService {
 public:
  explicit PermissionsService(ISystemPermissions& system) : _provider(system) {}

  IPermissionsProvider& Provider() override { return _provider; }
  void Dispose() { _provider.Dispose(); }

 private:
  AndroidPermissionsProvider _provider;
};

}  // namespace vantor
