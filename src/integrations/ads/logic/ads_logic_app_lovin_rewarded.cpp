/*
 * Shows rewarded ads and keeps asking for the next one. Most service events end in Load, which
 * starts a loader only if no ad is ready and no other logic of the same context has one running.
 * The shared flag that guards this is taken in Load and given back when the loader ends or a load
 * fails. Outcomes go through Report, which may fire more than once for a show.
 */
#include "integrations/ads/logic/ads_logic_app_lovin_rewarded.h"

#include "sdk/ads/mediation_sdk.h"

namespace vantor {

namespace {

constexpr int kLoadAttempts = 10;
constexpr float kSecondsBeforeAttempt = 3;

}  // namespace

AdsLogicAppLovinRewarded::AdsLogicAppLovinRewarded(AdsLogicContext& context, Binding binding)
    : AdsLogicId(context.sdk, std::move(binding)),
      _alreadyRequestedAds(context.alreadyRequestedAds),
      _deadline(_sdk.Rewarded, [this] { Report(false, false); }) {
  AdCallbacks& ads = _sdk.Rewarded;
  _subscriptions += ads.OnLoaded.Add([this](const AdInfo& info) { StoreInfo(info); });
  _subscriptions += ads.OnLoadFailed.Add([this](const std::string&) { LoadFailedHandler(); });
  _subscriptions += ads.OnDisplayed.Add([this](const AdInfo& info) {
    StoreInfo(info);
    _clicked = false;
    Load();
  });
  _subscriptions += ads.OnClicked.Add([this](const AdInfo&) {
    _clicked = true;
    Load();
  });
  _subscriptions += ads.OnReceivedReward.Add([this](const AdInfo& info) {
    StoreInfo(info);
    Report(true, _clicked);
  });
  // This also follows a rewarded show. The placement has by then used up its completion on the
  // reward, so the false is lost on it; without a reward, it is the outcome.
  _subscriptions += ads.OnHidden.Add([this](const AdInfo&) { Report(false, false); });
  _subscriptions += ads.OnDisplayFailed.Add([this](const AdInfo&) { Report(false, false); });
  _subscriptions += ads.OnRevenuePaid.Add([this](const AdInfo&) { Load(); });
}

void AdsLogicAppLovinRewarded::Dispose() {
  AdsLogicId::Dispose();
  _deadline.Cancel();
  _loader.CancelAll();
}

bool AdsLogicAppLovinRewarded::AdsLoaded() const {
  return _sdk.IsRewardedAdReady(_binding.platformId);
}

void AdsLogicAppLovinRewarded::Show(const Ref<Node>&) {
  _clicked = false;
  if (AdsLoaded()) {
    _deadline.Start();
    return _sdk.ShowRewardedAd(_binding.platformId, _binding.placementId);
  }

  _binding.callback(false, false);
  // Asks at once, because the loader started by Load waits before its first request.
  if (!AdsLoaded()) _sdk.LoadRewardedAd(_binding.platformId);
  Load();
}

void AdsLogicAppLovinRewarded::Load() {
  // Readiness is tested first, so the flag is not taken when there is nothing to load. Taken in
  // that case, it would have no loader to give it back.
  if (AdsLoaded() || std::exchange(_alreadyRequestedAds, true)) return;
  _loader.Restart(RunLoader());
}

void AdsLogicAppLovinRewarded::Report(bool result, bool clicked) {
  _binding.callback(result, clicked);
  Load();
}

void AdsLogicAppLovinRewarded::LoadFailedHandler() {
  // Only the logic whose loader is running may free the flag. Cancelling skips the loader's last
  // line, so the flag is cleared here, and Load then begins again with a full set of attempts.
  if (_loader.IsRunning()) {
    _loader.CancelAll();
    _alreadyRequestedAds = false;
  }
  Load();
}

Task<> AdsLogicAppLovinRewarded::RunLoader() {
  // Ten attempts with 3 seconds before each make about 30 seconds at most. Readiness is checked
  // again after the wait, since an ad may have arrived meanwhile.
  for (int attempt = 0; attempt < kLoadAttempts && !AdsLoaded(); ++attempt) {
    co_await WaitSeconds(kSecondsBeforeAttempt);
    if (!AdsLoaded()) _sdk.LoadRewardedAd(_binding.platformId);
  }
  _alreadyRequestedAds = false;
}

}  // namespace vantor
