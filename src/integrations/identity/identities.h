#pragma once

#include <string_view>

#include "engine/core/task.h"
#include "integrations/identity/operation_result.h"

namespace vantor {

class IIdentityPlugin;

// A source of the identifier by which outside services know the player.
class IApplicationIdentity {
 public:
  virtual ~IApplicationIdentity() = default;

  // The time-out is in seconds; a negative one never ends.
  virtual Task<OperationResult> RequestAsync(CancellationToken token, float timeout) = 0;
};

// The device's identifier, which is always to be had.
class RegularIdentity : public IApplicationIdentity {
 public:
  explicit RegularIdentity(IIdentityPlugin& plugin) : _plugin(plugin) {}

  Task<OperationResult> RequestAsync(CancellationToken token, float timeout) override;

 private:
  IIdentityPlugin& _plugin;
};

// Asks the platform's plugin for the identifier that is this app's alone.
class AndroidIdentity : public IApplicationIdentity {
 public:
  explicit AndroidIdentity(IIdentityPlugin& plugin) : _plugin(plugin) {}

  // One of only zeros and dashes is the system's way of withholding it.
  static bool IsValid(std::string_view id);

  Task<OperationResult> RequestAsync(CancellationToken token, float timeout) override;

 private:
  Task<OperationResult> AskPlugin(CancellationToken token, float timeout);

  IIdentityPlugin& _plugin;
  // Alive for as long as a request is under way.
  std::weak_ptr<void> _request;
};

// One attempt at the platform's identifier. It cancels the one before, and turns every fault into
// a failed result.
class PlatformIdentity : public IApplicationIdentity {
 public:
  explicit PlatformIdentity(IIdentityPlugin& plugin) : _plugin(plugin) {}

  std::unique_ptr<IApplicationIdentity> Create() const;
  Task<OperationResult> RequestAsync(CancellationToken token, float timeout) override;

 private:
  IIdentityPlugin& _plugin;
  CancellationSource _source;
};

// As "hh:mm:ss.fffffff".
std::string TimeSpanText(double seconds);

}  // namespace vantor
