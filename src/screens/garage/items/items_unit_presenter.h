#pragma once

#include <list>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class AnalyticsSender;
class DataService;
class DataUnitVantor;
class ItemUnitVantor;
class PlayerService;
class UnitPreview;
class WarningService;

// The logic of the garage's car cards: choosing a car, and unlocking one by watching ads.
class ItemsUnitPresenter : public Object {
 public:
  ItemsUnitPresenter(DataService& dataService, WarningService& warningService,
                     PlayerService& playerService, AnalyticsSender& analyticsSender,
                     UnitPreview& preview);

  // An owned car's card was tapped, or ads have just unlocked the car.
  Event<const std::shared_ptr<DataUnitVantor>&> OnUnitSelected;

  bool ContainsItems() const { return !_items.empty(); }
  void AddItem(const Ref<ItemUnitVantor>& item);
  void RemoveItem(const Ref<ItemUnitVantor>& item);
  void Dispose() { _items.clear(); }

 private:
  struct Entry {
    Ref<ItemUnitVantor> item;
    Subscriptions subscriptions;
  };

  void UnitSelectedHandler(ItemUnitVantor& item);
  void AdsClickHandler(const std::shared_ptr<DataUnitVantor>& unit);
  void AdWatchedHandler(const std::shared_ptr<DataUnitVantor>& unit);

  DataService& _dataService;
  WarningService& _warningService;
  PlayerService& _playerService;
  AnalyticsSender& _analyticsSender;
  UnitPreview& _preview;

  std::list<Entry> _items;
};

}  // namespace vantor
