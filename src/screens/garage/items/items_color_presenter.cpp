/*
 * Listens to the swatches and carries out their taps. An owned paint goes straight to SetColor,
 * while another must first be bought. SetColor makes the change in the car's data, then passes it
 * to the preview, the player's vehicle and analytics.
 */
#include "screens/garage/items/items_color_presenter.h"

#include "audio/sound_containers_service.h"
#include "data/cars/data_color_vantor.h"
#include "integrations/analytics/analytics_sender.h"
#include "road/player/player_service.h"
#include "screens/garage/items/item_color_vantor.h"
#include "screens/garage/preview/unit_preview.h"
#include "screens/garage/purchase_notices.h"

namespace vantor {

ItemsColorPresenter::ItemsColorPresenter(PlayerService& playerService,
                                         AnalyticsSender& analyticsSender,
                                         WarningService& warningService, UnitPreview& preview,
                                         SoundContainersService& soundContainersService)
    : _playerService(playerService),
      _analyticsSender(analyticsSender),
      _warningService(warningService),
      _preview(preview),
      _soundContainersService(soundContainersService) {}

void ItemsColorPresenter::AddItem(const Ref<ItemColorVantor>& item) {
  Entry& entry = _items.emplace_back();
  entry.item = item;
  entry.subscriptions += item->OnTriedToBuy.Add(this, &ItemsColorPresenter::TriedToBuyHandler);
  entry.subscriptions += item->OnSoundPlayed.Add(
      [this](const SoundGetter& sound) { _soundContainersService.TryToPlay(sound); });
}

// Dropping the entry drops its subscriptions with it. An unknown swatch changes nothing.
void ItemsColorPresenter::RemoveItem(const Ref<ItemColorVantor>& item) {
  _items.remove_if([&item](const Entry& entry) { return entry.item == item; });
}

void ItemsColorPresenter::TriedToBuyHandler(ItemColorVantor& item,
                                            const std::shared_ptr<DataColorVantor>& color) {
  if (color->Available()) {
    item.PlaySoundOnColor();
    return SetColor(item, color, 0);
  }

  const IPrice& price = Require(color->Reference()->Price());
  // A failed purchase ends here with a warning that names the price, and the car keeps its paint.
  if (!color->Buy()) return PurchaseNotices::WarnOfLowMoney(_warningService, price);

  _analyticsSender.OnBuyColor(*color);
  item.PlaySoundOnBuy();
  SetColor(item, color, static_cast<float>(price.Amount()));
}

void ItemsColorPresenter::SetColor(ItemColorVantor& item,
                                   const std::shared_ptr<DataColorVantor>& color, float cost) {
  // For the paint already worn, the preview, the player and analytics are left alone.
  if (!item.TryToChangeColor()) return;

  item.PlaySoundOnColor();
  _preview.SetColor(color);
  _playerService.SetVehicleColor(color);
  // A paint just bought for 300 is sent as 300 and "soft", an owned one as 0 and "tap". A paint
  // bought for 0 also counts as "tap".
  _analyticsSender.OnGarageBuy("change_color", cost, cost > 0 ? "soft" : "tap", 0);
}

}  // namespace vantor
