/*
 * Carries out the cheats that need several steps or services, as free functions that keep no state
 * and work on what the caller passes in.
 */
#include "devtools/cheats/cheat_actions.h"

#include "data/cars/data_units_vantor.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/prices/reference_price_resource.h"
#include "data/values/data_long.h"
#include "screens/windows_service.h"
#include "sdk/ads/mediation_sdk.h"
#include "services/ability/ability_service.h"
#include "services/saves/data_service.h"

namespace vantor::CheatActions {

void OpenLootBox(DataService& data, WindowsService& windows) {
  const auto& box = data.LootBox();
  if (!box || !box->IsNewCarAvailable()) return;

  // The price comes from the box's own definition, and its resource names the counter to fill.
  const auto& price = Require(box->Reference()->PriceKeys());
  Require(data.GetData<DataLong>(price.Resource())).Set(ValueList{price.GetAmount(1)});
  windows.ShowLootBoxPage(box, PriceBase::Keys, true);
}

void UnlockAllVehicles(DataService& data) {
  for (const auto& car : Require(data.Units()).Records()) car->SetMaxGrade();
}

void AddNearMisses(AbilityService& ability, int32_t count) {
  // Goes up one step at a time through the ability's own counting; a count of zero or less does
  // nothing.
  for (int32_t i = 0; i < count; ++i) ability.IncrementAbility();
}

void HideGameUI(WindowsService& windows) {
  windows.OnToBattle();
  windows.OnDisableUI();
}

void ShowCreativeDebugger(IMediationSdk& mediation) {
  // The debugger is enabled before it is asked to show.
  mediation.SetCreativeDebuggerEnabled(true);
  mediation.ShowCreativeDebugger();
}

}  // namespace vantor::CheatActions
