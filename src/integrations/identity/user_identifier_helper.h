#pragma once

#include <string>

#include "integrations/identity/application_identity.h"

namespace vantor {

// Keeps the player's identifier for this launch; it is never saved.
class UserIdentifierHelper {
 public:
  explicit UserIdentifierHelper(IIdentityPlugin& plugin) : _identity(plugin) {}

  Task<> Initialize();
  // Empty until Initialize has ended.
  const std::string& UserId() const { return _userId; }
  void SetUserId(std::string userId) { _userId = std::move(userId); }

  ApplicationIdentity& Identity() { return _identity; }

 private:
  ApplicationIdentity _identity;
  std::string _userId;
};

}  // namespace vantor
