/*
 * Ties one authored placement to the logic of its ad format. Connect builds the logic from the
 * type and the platform's ad unit, and the other calls are forwarded to it. Outcomes come back
 * through HandleShowResult, which hands them to the completion set for that show. Without a logic
 * the placement is never ready and a show fails at once.
 */
#include "integrations/ads/ads_placement_base.h"

#include "engine/content/content.h"
#include "engine/platform/platform.h"
#include "integrations/ads/logic/ads_logic_app_lovin_banner.h"
#include "integrations/ads/logic/ads_logic_app_lovin_interstitial.h"
#include "integrations/ads/logic/ads_logic_app_lovin_rewarded.h"

namespace vantor {

namespace {

std::unique_ptr<AdsLogicBase> MakeLogic(AdType type, AdsLogicContext& context,
                                        AdsLogicId::Binding binding) {
  switch (type) {
    case AdType::Rewarded:
      return std::make_unique<AdsLogicAppLovinRewarded>(context, std::move(binding));
    case AdType::Interstitial:
      return std::make_unique<AdsLogicAppLovinInterstitial>(context.sdk, std::move(binding));
    case AdType::Banner:
      return std::make_unique<AdsLogicAppLovinBanner>(context.sdk, std::move(binding));
  }
  return nullptr;
}

}  // namespace

AdsPlacementBase::AdsPlacementBase() = default;

AdsPlacementBase::~AdsPlacementBase() = default;

void AdsPlacementBase::Describe(Fields& fields) {
  fields("placementId", _placementId);
  fields("androidId", _androidId);
  fields("iosId", _iosId);
  fields("type", _type);
  fields("available", _available);
}

std::optional<AdInfo> AdsPlacementBase::Info() const {
  return _logic ? _logic->Info() : std::nullopt;
}

void AdsPlacementBase::Connect(AdsLogicContext& context) {
  // An unavailable placement stays without a logic, which is what turns its later calls into
  // no-ops or failures.
  if (!_available) return;
  _logic = MakeLogic(_type, context,
                     {_placementId, Platform::Current().IsAndroid() ? _androidId : _iosId,
                      std::bind_front(&AdsPlacementBase::HandleShowResult, this)});
}

void AdsPlacementBase::Disconnect() {
  // Cleared before the logic is disposed, so nothing raised during the teardown can reach the
  // completion.
  _onAdsComplete = nullptr;
  if (_logic) _logic->Dispose();
  _logic.reset();
}

bool AdsPlacementBase::Ready() const {
  return _logic && Platform::Current().IsReachable() && _logic->AdsLoaded();
}

void AdsPlacementBase::Load(const Ref<Node>&) {
  if (_logic) _logic->Load();
}

void AdsPlacementBase::Show(const Ref<Node>& host) {
  // The failure is reported at once, so that a caller waiting on the outcome is not left hanging.
  if (!_logic) return HandleShowResult(false, false);
  _logic->Show(host);
}

void AdsPlacementBase::Stop() {
  if (_logic) _logic->Stop();
}

void AdsPlacementBase::SetOnAdsComplete(Completion completion) {
  // This settles the completion still waiting from an earlier show before it is replaced; with
  // none waiting it does nothing.
  HandleShowResult(false, false);
  _onAdsComplete = std::move(completion);
}

// The completion is taken first, since it may well begin the next show.
void AdsPlacementBase::HandleShowResult(bool result, bool clicked) {
  // The exchange leaves the field empty, so one completion hears one outcome. When a rewarded ad
  // reports true for the reward and then false on closing, the second call finds nothing to run.
  if (const Completion completion = std::exchange(_onAdsComplete, nullptr)) {
    completion(_placementId, result, clicked, Info());
  }
}

}  // namespace vantor
