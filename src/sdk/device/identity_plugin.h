#pragma once

#include <functional>
#include <string>

namespace vantor {

// Takes the one answer to a request for the app's identifier.
struct AppSetIdCallback {
  std::function<void(const std::string& id)> onSuccess;
  std::function<void(const std::string& error)> onError;
};

// The platform's source of identifiers. None of them is the machine's own.
class IIdentityPlugin {
 public:
  virtual ~IIdentityPlugin() = default;

  // GetAppId needs a part of the system that may be absent; DeviceId does not.
  virtual bool IsInstalled() const = 0;
  virtual void GetAppId(AppSetIdCallback callback) = 0;
  virtual std::string DeviceId() = 0;
};

}  // namespace vantor
