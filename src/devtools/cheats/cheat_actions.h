#pragma once

#include <cstdint>

// What both the cheat panel and the developer page do. The player's data must have loaded.
namespace vantor {

class AbilityService;
class DataService;
class IMediationSdk;
class WindowsService;

namespace CheatActions {

// Sets the keys to the price of one opening and shows the box, unless no car can take cards.
void OpenLootBox(DataService& data, WindowsService& windows);
void UnlockAllVehicles(DataService& data);
void AddNearMisses(AbilityService& ability, int32_t count);
// Also starts the run, since there is then no menu to start it from.
void HideGameUI(WindowsService& windows);
void ShowCreativeDebugger(IMediationSdk& mediation);

}  // namespace CheatActions

}  // namespace vantor
