/*
 * Creates the banner as soon as the logic is built and then only shows or hides it. Service events
 * keep the ad info current, and the binding's callback is never used, since a banner reports no
 * outcome.
 */
#include "integrations/ads/logic/ads_logic_app_lovin_banner.h"

#include "sdk/ads/mediation_sdk.h"

namespace vantor {

AdsLogicAppLovinBanner::AdsLogicAppLovinBanner(IMediationSdk& sdk, Binding binding)
    : AdsLogicId(sdk, std::move(binding)) {
  AdCallbacks& banner = sdk.Banner;
  for (auto* event :
       {&banner.OnLoaded, &banner.OnClicked, &banner.OnExpanded, &banner.OnCollapsed}) {
    _subscriptions += event->Add([this](const AdInfo& info) { StoreInfo(info); });
  }
  // After a failed load the info is emptied, so Info() does not go on describing an earlier ad.
  _subscriptions += banner.OnLoadFailed.Add([this](const std::string&) { ClearInfo(); });

  const std::string& adUnit = _binding.platformId;
  // The banner is created first, as the settings below apply to an existing ad unit.
  sdk.CreateBanner(adUnit, BannerPosition::BottomCenter);
  sdk.SetBannerExtraParameter(adUnit, "ad_refresh_seconds", "10");
  sdk.SetBannerPlacement(adUnit, _binding.placementId);
  sdk.SetBannerBackgroundColor(adUnit, kWhite);
}

void AdsLogicAppLovinBanner::Show(const Ref<Node>&) {
  // The exchange makes repeated calls harmless: only the change from hidden to shown reaches the
  // service, and Stop mirrors this.
  if (!std::exchange(_isBannerActive, true)) _sdk.ShowBanner(_binding.platformId);
}

void AdsLogicAppLovinBanner::Stop() {
  if (std::exchange(_isBannerActive, false)) _sdk.HideBanner(_binding.platformId);
}

}  // namespace vantor
