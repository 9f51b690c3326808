#pragma once

#include <functional>
#include <string>

namespace vantor {

enum class PermissionAnswer { Granted, Denied, DeniedForGood };

// The operating system's permissions.
class ISystemPermissions {
 public:
  virtual ~ISystemPermissions() = default;

  virtual bool IsGranted(const std::string& permission) const = 0;
  // No answer comes when the player leaves the dialog without a choice.
  virtual void Request(const std::string& permission,
                       std::function<void(PermissionAnswer)> onAnswer) = 0;

  // For systems on which notifications need no permission but can be switched off.
  virtual bool AreNotificationsEnabled() const = 0;
};

}  // namespace vantor
