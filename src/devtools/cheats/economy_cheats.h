#pragma once

#include "devtools/panel/contracts/cheat_table.h"

namespace vantor {

class DataService;
class WindowsService;

// Money, cards and loot boxes. None of them acts before the player's data is ready.
class EconomyCheats : public ICheatsContainer {
 public:
  EconomyCheats(DataService& data, WindowsService& windows) : _data(data), _windows(windows) {}

  void AddMoney(int32_t amount);
  std::string MoneyAfterAdd(int32_t amount) const;
  void AddVehicleCards(int32_t count);
  void OpenLootBox();

  CheatTable Cheats() override;

 private:
  DataService& _data;
  WindowsService& _windows;
};

}  // namespace vantor
