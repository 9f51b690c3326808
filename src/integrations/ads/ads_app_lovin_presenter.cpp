/*
 * Links the ad adapter's events to analytics for as long as the presenter's subscriptions live.
 * Revenue goes straight to the sender, while the start and the outcome of a show pass through the
 * handlers here. The outcome handler also answers the caller and can restart the interstitial
 * cooldown.
 */
#include "integrations/ads/ads_app_lovin_presenter.h"

#include "engine/core/log.h"
#include "integrations/ads/ads_app_lovin.h"
#include "integrations/ads/ads_placement_base.h"
#include "integrations/ads/ads_service.h"
#include "integrations/analytics/analytics_sender.h"

namespace vantor {

AdsAppLovinPresenter::AdsAppLovinPresenter(AdsAppLovin& ads, AdsService& adsService,
                                           AnalyticsSender& analytics)
    : _adsService(adsService), _analytics(analytics) {
  _subscriptions += ads.OnRevenuePaid.Add(&analytics, &AnalyticsSender::OnRevenuePaid);
  _subscriptions += ads.OnAdsShowStarted.Add(this, &AdsAppLovinPresenter::ShowStartedHandler);
  _subscriptions += ads.OnAdsShown.Add(this, &AdsAppLovinPresenter::ShownHandler);
}

void AdsAppLovinPresenter::ShowStartedHandler(const AdsAnalyticsData& data) {
  _analytics.SendAdsAnalytics(data);
  // The "started" event follows only when an ad is ready at this moment, so a show that has none
  // sends just the first event.
  if (!data.Placement.Ready()) return;
  _analytics.SendAdsAnalytics(
      {"video_ads_started", data.Placement, "started", data.Placement.Info()});
}

void AdsAppLovinPresenter::ShownHandler(const AdsAnalyticsData& data, bool result,
                                        const std::function<void(bool)>& callback) {
  // A fault in analytics must not cost the player their reward.
  Guarded([&] { _analytics.SendAdsAnalytics(data); });
  if (callback) callback(result);
  // Only a rewarded ad that was watched counts here. An interstitial has already started its
  // cooldown in ShowInterstitial, before it was paid for.
  if (result && data.Placement.Type() == AdType::Rewarded) _adsService.OnResetAdsTimer();
}

}  // namespace vantor
