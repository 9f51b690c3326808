/*
 * Decides whether an ad may be shown, then leaves the showing to the adapter or to the
 * interstitial service. Level limits come first, then the cooldown or the banner flags, then
 * whether an ad is there. Outcomes of shows return through the presenter, which calls back into
 * OnResetAdsTimer. Initialize must run before ads can be had, and Dispose drops the event handlers
 * before it shuts the adapter.
 */
#include "integrations/ads/ads_service.h"

#include "data/levels/data_levels.h"
#include "data/prices/reference_price.h"
#include "foundations/extensions/service_extensions.h"
#include "integrations/ads/ads_app_lovin.h"
#include "integrations/ads/ads_configs.h"
#include "integrations/ads/interstitial_service.h"
#include "integrations/analytics/analytics_sender.h"
#include "services/saves/data_service.h"
#include "services/warnings/warning_service.h"

namespace vantor {

AdsService::AdsService(DataService& dataService,
                       std::shared_ptr<AdsRestrictionsConfig> restrictions, AdsAppLovin& ads,
                       AnalyticsSender& analytics, WarningService& warningService,
                       InterstitialService& interstitialService)
    : _dataService(dataService),
      _restrictions(ThrowIfNull(std::move(restrictions))),
      _ads(ads),
      _analytics(analytics),
      _interstitialService(interstitialService),
      _presenter(ads, *this, analytics) {
  ReferencePrice::Construct(*this, dataService, analytics);
  // Each loaded banner asks for the banner again, so one refused for its level gets another chance
  // at the next load. RequestBanner ignores the call while the banner is up.
  _subscriptions += ads.OnBannerAdLoaded.Add([this](const AdInfo&) { RequestBanner("banner"); });
  _subscriptions += warningService.OnWarningAdsRequested.Add(this, &AdsService::WarningAdsHandler);
}

void AdsService::Initialize() { _ads.Init(); }

void AdsService::Dispose() {
  _subscriptions.Clear();
  _ads.Dispose();
}

bool AdsService::AdAvailable(const std::string& placementId) {
  AdsPlacementBase* placement = nullptr;
  return AdAvailable(placementId, placement);
}

bool AdsService::AdAvailable(const std::string& placementId, AdsPlacementBase*& placement) {
  return _ads.AdAvailable(placementId, placement);
}

void AdsService::ShowAds(const std::string& placementId, PayCallback callback) {
  _ads.ShowAds(placementId, std::move(callback));
}

void AdsService::StopAds(const std::string& placementId) { _ads.StopAds(placementId); }

void AdsService::RequestBanner(const std::string& placementId) {
  if (_isBannerLocked || _isBannerShown || !_restrictions->CheckBannerByLevel(LevelIndex())) return;
  if (!AdAvailable(placementId)) return;
  // Set before the show, so that a load event raised during it cannot ask for the banner a second
  // time.
  _isBannerShown = true;
  ShowAds(placementId, {});
}

void AdsService::HideBanner(const std::string& placementId) {
  // A locked call changes nothing, not even the flag, so _isBannerShown still tells the truth once
  // the lock is lifted.
  if (_isBannerLocked || !_isBannerShown) return;
  _ads.StopAds(placementId);
  _isBannerShown = false;
}

void AdsService::RequestInter(const std::string& placementId, const std::function<void()>& after) {
  if (!_restrictions->CheckInterByLevel(LevelIndex())) {
    // On the early levels the caller simply goes on, and no missing ad is reported to analytics.
    if (after) after();
    return;
  }
  // On false, `after` must not be run here, since ShowInterstitial has already seen to it. False
  // also covers a cooldown still running, so that too is reported as not available.
  if (!_interstitialService.ShowInterstitial(placementId, after)) {
    _analytics.OnAdsNotAwailable(placementId, RequestADSType::Interstitial);
  }
}

void AdsService::OnResetAdsTimer() { _interstitialService.UpdateTimer(); }

int64_t AdsService::LevelIndex() const {
  // Without level data the index is -1, which is below both default limits, so neither
  // interstitials nor the banner appear.
  return _dataService.Levels() ? _dataService.Levels()->Current() : -1;
}

void AdsService::WarningAdsHandler(const std::string& placementId, const PayCallback& callback,
                                   const std::string& showReason) {
  if (!callback) return;
  if (!_restrictions->CheckInterByLevel(LevelIndex())) return callback(false);

  // The first check covers the switch and the cooldown, the second whether this placement has an
  // ad to show.
  if (_interstitialService.IsAdsAvailable(placementId) && AdAvailable(placementId)) {
    // The callback is not run here. It travels in the page's arguments, and the answer is left to
    // whoever handles the request.
    PageRequested.Raise(Page::WarningADS, {Value::Box(callback), showReason});
    return;
  }
  _analytics.OnAdsNotAwailable(placementId, RequestADSType::Interstitial);
  callback(false);
}

}  // namespace vantor
