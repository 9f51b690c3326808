#pragma once

#include "devtools/panel/contracts/cheat_table.h"

namespace vantor {

class DataService;

// Levels and cars. None of them acts before the player's data is ready.
class ProgressCheats : public ICheatsContainer {
 public:
  explicit ProgressCheats(DataService& data) : _data(data) {}

  // A negative index stands for the first level.
  void SetLevel(int32_t levelIndex);
  std::string CurrentLevelInfo() const;
  void UnlockAllVehicles();

  CheatTable Cheats() override;

 private:
  DataService& _data;
};

}  // namespace vantor
