/*
 * Connects the car cards to the player, the preview and the ads. A tap on an owned car selects it
 * at once. A tap on the ads button pays with an ad, whose callback counts it for the car and
 * selects the car once it is unlocked.
 */
#include "screens/garage/items/items_unit_presenter.h"

#include "data/cars/data_units_vantor.h"
#include "road/player/player_service.h"
#include "screens/garage/items/item_unit_vantor.h"
#include "screens/garage/preview/unit_preview.h"
#include "screens/garage/purchase_notices.h"
#include "services/saves/data_service.h"

namespace vantor {

namespace {

// Works out the level-up flag afresh, since the card does not keep it.
void Redraw(ItemUnitVantor& item) { item.UpdateState(item.DataUnit()->LevelUpAvailable()); }

}  // namespace

ItemsUnitPresenter::ItemsUnitPresenter(DataService& dataService, WarningService& warningService,
                                       PlayerService& playerService,
                                       AnalyticsSender& analyticsSender, UnitPreview& preview)
    : _dataService(dataService),
      _warningService(warningService),
      _playerService(playerService),
      _analyticsSender(analyticsSender),
      _preview(preview) {}

void ItemsUnitPresenter::AddItem(const Ref<ItemUnitVantor>& item) {
  Entry& entry = _items.emplace_back();
  entry.item = item;
  entry.subscriptions += item->OnUnitSelected.Add(this, &ItemsUnitPresenter::UnitSelectedHandler);
  entry.subscriptions += item->OnUnitDataChanged.Add(Redraw);
  entry.subscriptions += item->OnAdsClick.Add(this, &ItemsUnitPresenter::AdsClickHandler);
}

void ItemsUnitPresenter::RemoveItem(const Ref<ItemUnitVantor>& item) {
  _items.remove_if([&item](const Entry& entry) { return entry.item == item; });
}

void ItemsUnitPresenter::UnitSelectedHandler(ItemUnitVantor& item) {
  // A copy of the pointer, which keeps the car alive whatever the listeners below do to the card.
  const auto unit = item.DataUnit();
  Redraw(item);
  OnUnitSelected.Raise(unit);
  _playerService.ModelChanging(unit);
  _preview.Set(unit, unit->Colors()->Current());
}

void ItemsUnitPresenter::AdsClickHandler(const std::shared_ptr<DataUnitVantor>& unit) {
  if (unit->Bought() || unit->Reference()->Page() != PageUnlock::Ads) return;

  // The car travels with the ad, so that a tap on another card meanwhile cannot take its count.
  const auto afterAd = [self = Ref(this), unit](bool watched) {
    // The ad may end after the presenter is gone, and one not watched through counts for nothing.
    if (self && watched) self->AdWatchedHandler(unit);
  };
  // The price object belongs to the whole set of cars; the number of ads needed is in each car's
  // own definition.
  ReferencePriceAds& price = Require(_dataService.Units()->Reference()->PriceAds());
  if (price.Pay(afterAd)) return;
  PurchaseNotices::WarnOfMissingAd(_warningService, _analyticsSender, price);
}

void ItemsUnitPresenter::AdWatchedHandler(const std::shared_ptr<DataUnitVantor>& unit) {
  unit->IncrementAds();
  // While more ads are needed the car stays locked, and the new count is the sole result.
  if (!unit->Bought()) return;

  _playerService.UnitSelected(unit);
  OnUnitSelected.Raise(unit);
}

}  // namespace vantor
