/*
 * Shows an interstitial by paying a price that costs an ad, if the config allows it and the
 * cooldown has run out. Each attempt restarts the cooldown, and the end of the payment stores the
 * day and lets the caller go on.
 */
#include "integrations/ads/interstitial_service.h"

#include "data/prices/reference_price_ads.h"
#include "data/values/data_long.h"
#include "foundations/extensions/service_extensions.h"
#include "integrations/ads/ads_configs.h"
#include "services/saves/data_service.h"

namespace vantor {

namespace {

// Counts from 1 by dropping the part of the day already gone. Noon on January 1 gives 43200 /
// 86400 + 1 = 1, and any time on February 1 gives 31 + 1 = 32.
int64_t DayOfYear(const DateTime& date) {
  constexpr int64_t kSecondsPerDay = 86400;
  const double sinceNewYear = date.ToSeconds() - DateTime{.year = date.year}.ToSeconds();
  return static_cast<int64_t>(sinceNewYear) / kSecondsPerDay + 1;
}

}  // namespace

InterstitialService::InterstitialService(std::shared_ptr<InterstitialConfig> config,
                                         DataService& dataService)
    : _config(ThrowIfNull(std::move(config))), _dataService(dataService) {}

bool InterstitialService::Check() const {
  return _config->IsAvailable && _config->TimeDelay.TimerCheck();
}

bool InterstitialService::ShowInterstitial(const std::string& placementId,
                                           const std::function<void()>& callback) {
  if (!Check()) {
    if (callback) callback();
    return false;
  }

  // The attempt starts the cooldown, whether or not an ad then shows.
  UpdateTimer();
  ReferencePriceAds& price = Require(_config->PriceBattleCompleteAds);
  // The price object belongs to the shared config, so the placement has to be set before each
  // payment.
  price.SetPlacementId(placementId);
  // The result is ignored: the day is stored and the caller goes on whether or not the ad was
  // watched.
  return price.Pay([this, callback](bool) {
    StoreAdsDate();
    if (callback) callback();
  });
}

void InterstitialService::UpdateTimer() { _config->TimeDelay.Update(); }

void InterstitialService::StoreAdsDate() {
  Require(_dataService.LastAdsDate()).SetImmediate(DayOfYear(Time::LocalNow()));
}

}  // namespace vantor
