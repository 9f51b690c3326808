/*
 * Refreshes upgrade badges in response to events. The constructor starts a task that waits for the
 * data to load and then subscribes: a change of cards refreshes one car, a change of money
 * refreshes all of them.
 */
#include "services/upgradable_items_service.h"

#include "data/cars/data_units_vantor.h"
#include "data/values/data_resource.h"
#include "services/saves/data_service.h"

namespace vantor {

UpgradableItemsService::UpgradableItemsService(DataService& dataService)
    : _dataService(dataService) {
  _tasks.Run(PrepareAsync());
}

void UpgradableItemsService::UpdateWarnings(const std::shared_ptr<DataUnitVantor>& unit,
                                            RarityMarks& upgradableExists,
                                            RarityMarks& warningsExists) const {
  if (!unit) return;
  // Marks are only ever set here, so calls for several cars add up in the same map.
  if (unit->CheckUpgrade()) upgradableExists[unit->Rare()] = true;
  unit->OnWarningsUpdate(warningsExists);
}

void UpgradableItemsService::Dispose() {
  // Cancelled first, so that a waiting PrepareAsync cannot subscribe after the clearing.
  _tasks.CancelAll();
  _subscriptions.Clear();
}

Task<> UpgradableItemsService::PrepareAsync() {
  co_await WaitUntil([this] { return _dataService.LoadingComplete(); });
  SubscribeEvents();
}

void UpgradableItemsService::SubscribeEvents() {
  for (const auto& unit : _dataService.Units()->Records()) {
    _subscriptions +=
        unit->OnCardsCountChanged.Add([](DataUnitVantor& car) { car.RefreshUpgradable(); });
  }
  // Without money data, only card changes refresh the badges.
  if (const auto& money = _dataService.MoneyData()) {
    _subscriptions += money->OnChangedItem.Add(this, &UpgradableItemsService::RefreshAll);
  }
}

void UpgradableItemsService::RefreshAll() {
  for (const auto& unit : _dataService.Units()->Records()) unit->RefreshUpgradable();
}

}  // namespace vantor
