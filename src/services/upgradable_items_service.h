#pragma once

#include <memory>

#include "data/cars/data_unit_vantor.h"
#include "engine/core/event.h"
#include "engine/core/task.h"

namespace vantor {

class DataService;

// Keeps each car's "can be upgraded" badge in step with its cards and the player's money.
class UpgradableItemsService : public Object {
 public:
  explicit UpgradableItemsService(DataService& dataService);

  // Marks the car's rarity in either map when it has that badge. Does nothing for null.
  void UpdateWarnings(const std::shared_ptr<DataUnitVantor>& unit, RarityMarks& upgradableExists,
                      RarityMarks& warningsExists) const;

  void Dispose();

 private:
  Task<> PrepareAsync();
  void SubscribeEvents();
  void RefreshAll();

  DataService& _dataService;

  Subscriptions _subscriptions;
  TaskScope _tasks;
};

}  // namespace vantor
