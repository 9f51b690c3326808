#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/links.h"
#include "engine/core/event.h"
#include "engine/core/value.h"
#include "foundations/types/page.h"
#include "integrations/ads/ads_app_lovin_presenter.h"

namespace vantor {

class AdsAppLovin;
class AdsPlacementBase;
class AdsRestrictionsConfig;
class AnalyticsSender;
class DataService;
class InterstitialService;
class WarningService;

// The game's one way to ads. It keeps them off the first levels and serves the prices that are paid
// by watching one. Every callback may be empty.
class AdsService : public Object, public IRewardedAds {
 public:
  AdsService(DataService& dataService, std::shared_ptr<AdsRestrictionsConfig> restrictions,
             AdsAppLovin& ads, AnalyticsSender& analytics, WarningService& warningService,
             InterstitialService& interstitialService);

  // Only with the player's consent. Until then no ad is available.
  void Initialize();
  void Dispose();

  bool AdAvailable(const std::string& placementId) override;
  bool AdAvailable(const std::string& placementId, AdsPlacementBase*& placement);
  // The callback runs once, with whether the ad was watched.
  void ShowAds(const std::string& placementId, PayCallback callback) override;
  void StopAds(const std::string& placementId);

  // While the banner is locked it is neither shown nor hidden.
  void RequestBanner(const std::string& placementId);
  void HideBanner(const std::string& placementId);
  bool IsBannerLocked() const { return _isBannerLocked; }
  void SetIsBannerLocked(bool isLocked) { _isBannerLocked = isLocked; }

  // `after` runs once: when the ad is over, or at once when there is none.
  void RequestInter(const std::string& placementId, const std::function<void()>& after = {});
  // Puts the next interstitial off by a full cooldown.
  void OnResetAdsTimer();

  // Asks for WarningADS with a boxed PayCallback and the reason's text.
  Event<Page, const ValueList&> PageRequested;

 private:
  int64_t LevelIndex() const;
  void WarningAdsHandler(const std::string& placementId, const PayCallback& callback,
                         const std::string& showReason);

  DataService& _dataService;
  std::shared_ptr<AdsRestrictionsConfig> _restrictions;
  AdsAppLovin& _ads;
  AnalyticsSender& _analytics;
  InterstitialService& _interstitialService;
  AdsAppLovinPresenter _presenter;
  bool _isBannerShown = false;
  bool _isBannerLocked = false;

  Subscriptions _subscriptions;
};

}  // namespace vantor
