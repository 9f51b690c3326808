#pragma once

#include "engine/core/event.h"
#include "integrations/identity/identities.h"

namespace vantor {

// Gets the player's identifier: from the platform if a few attempts will do, else the device's.
class ApplicationIdentity {
 public:
  static constexpr char kVersion[] = "3.1.0";

  // Times are in seconds.
  struct Options {
    float Timeout = 0.5f;
    CancellationToken Token = {};
    float RetryInterval = 0.1f;
    int32_t RetryAttempts = 3;
  };

  explicit ApplicationIdentity(IIdentityPlugin& plugin) : _identity(plugin), _default(plugin) {}

  Task<OperationResult> RequestAsync() { return RequestAsync(Options{}); }
  Task<OperationResult> RequestAsync(Options options);
  Event<const OperationResult&> Completed;

 private:
  Task<OperationResult> Attempt(Options options);

  PlatformIdentity _identity;
  RegularIdentity _default;
};

}  // namespace vantor
