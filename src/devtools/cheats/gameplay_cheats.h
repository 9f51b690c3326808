/*
 * Declares a cheat container that works on an AbilityService held by reference, so that service
 * has to outlive the container.
 */
#pragma once

#include "devtools/panel/contracts/cheat_table.h"

namespace vantor {

class AbilityService;

// Charges the shield.
class GameplayCheats : public ICheatsContainer {
 public:
  explicit GameplayCheats(AbilityService& ability) : _ability(ability) {}

  void AddNearMiss(int32_t count);

  CheatTable Cheats() override;

 private:
  AbilityService& _ability;
};

}  // namespace vantor
