/*
 * Runs interstitials from load to outcome. Show starts a deadline and asks the service to display
 * the ad; closing, refusal or the deadline then ends in Finish, which reports once and loads the
 * next ad. A failed load is tried again after a pause.
 */
#include "integrations/ads/logic/ads_logic_app_lovin_interstitial.h"

#include "sdk/ads/mediation_sdk.h"

namespace vantor {

namespace {

constexpr float kRetrySeconds = 3;

}  // namespace

AdsLogicAppLovinInterstitial::AdsLogicAppLovinInterstitial(IMediationSdk& sdk, Binding binding)
    : AdsLogicId(sdk, std::move(binding)), _deadline(sdk.Interstitial, [this] { Finish(false); }) {
  AdCallbacks& ads = sdk.Interstitial;
  _subscriptions += ads.OnLoaded.Add([this](const AdInfo& info) { StoreInfo(info); });
  _subscriptions += ads.OnLoadFailed.Add([this](const std::string&) {
    // A retry already waiting is left alone, so a run of failures neither stacks up loads nor
    // keeps pushing the next one back.
    if (!_retry.IsRunning()) _retry.Run(RetryLoad());
  });
  _subscriptions += ads.OnDisplayed.Add([this](const AdInfo& info) {
    StoreInfo(info);
    LoadIfNeeded();
  });
  _subscriptions += ads.OnClicked.Add([this](const AdInfo& info) {
    StoreInfo(info);
    _clicked = true;
  });
  _subscriptions += ads.OnDisplayFailed.Add([this](const AdInfo& info) {
    StoreInfo(info);
    Finish(false);
  });
  _subscriptions += ads.OnHidden.Add([this](const AdInfo&) { Finish(true); });
}

void AdsLogicAppLovinInterstitial::Dispose() {
  // Handlers go first, so no service event can start a new retry once the timers are cancelled.
  AdsLogicId::Dispose();
  _deadline.Cancel();
  _retry.CancelAll();
}

bool AdsLogicAppLovinInterstitial::AdsLoaded() const {
  return _sdk.IsInterstitialReady(_binding.platformId);
}

void AdsLogicAppLovinInterstitial::Show(const Ref<Node>&) {
  _clicked = false;
  _sended = false;
  if (!AdsLoaded()) return Finish(false);
  // Started before the service is called, so that a display event raised within that call finds
  // the deadline running and cancels it.
  _deadline.Start();
  _sdk.ShowInterstitial(_binding.platformId, _binding.placementId);
}

void AdsLogicAppLovinInterstitial::Load() { _sdk.LoadInterstitial(_binding.platformId); }

void AdsLogicAppLovinInterstitial::LoadIfNeeded() {
  if (!AdsLoaded()) Load();
}

Task<> AdsLogicAppLovinInterstitial::RetryLoad() {
  co_await WaitSeconds(kRetrySeconds);
  LoadIfNeeded();
}

void AdsLogicAppLovinInterstitial::Finish(bool result) {
  // The flag is set before the callback runs, because the callback may begin the next show, which
  // clears it again. If the deadline has already reported false, a later close reports nothing.
  if (!std::exchange(_sended, true)) _binding.callback(result, _clicked);
  LoadIfNeeded();
}

}  // namespace vantor
