#include "sdk/stand_ins/mediation_stand_in.h"

#include <fmt/core.h>

#include "engine/canvas/graphics/image.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "sdk/mask.h"
#include "sdk/stand_ins/overlays/sample_ad_card.h"
#include "sdk/stand_ins/overlays/sample_dialog.h"

namespace vantor {

bool MediationStandIn::Format::IsReady(const std::string& adUnit) const {
  const auto load = loads.find(adUnit);
  return load != loads.end() && load->second;
}

MediationStandIn::MediationStandIn(CallRecord& record, Ref<Node> stage)
    : StandIn(record, "mediation"),
      _stage(std::move(stage)),
      _interstitial{"INTER", "UI/Sdk/InterstitialAd", Interstitial},
      _rewarded{"REWARDED", "UI/Sdk/RewardedAd", Rewarded, true} {}

void MediationStandIn::SetHasUserConsent(bool hasConsent) {
  Record("SetHasUserConsent", {{"hasConsent", hasConsent}});
}

void MediationStandIn::SetUserId(const std::string& userId) {
  Record("SetUserId", {{"userId", Mask(userId)}});
}

void MediationStandIn::SetSdkKey(const std::string& key) {
  Record("SetSdkKey", {{"key", Mask(key)}});
}

void MediationStandIn::Initialize() {
  Record("Initialize");
  Answer("initialize", [this](bool worked) {
    if (worked && !std::exchange(_isInitialized, true)) OnInitialized.Raise();
  });
}

std::string MediationStandIn::CountryCode() const { return Platform::Current().Locale().country; }

bool MediationStandIn::IsInterstitialReady(const std::string& adUnit) const {
  return _interstitial.IsReady(adUnit);
}

void MediationStandIn::LoadInterstitial(const std::string& adUnit) {
  Record("LoadInterstitial", {{"adUnit", adUnit}});
  Load(_interstitial, adUnit);
}

void MediationStandIn::ShowInterstitial(const std::string& adUnit, const std::string& placement) {
  Record("ShowInterstitial", {{"adUnit", adUnit}, {"placement", placement}});
  Show(_interstitial, adUnit, placement);
}

bool MediationStandIn::IsRewardedAdReady(const std::string& adUnit) const {
  return _rewarded.IsReady(adUnit);
}

void MediationStandIn::LoadRewardedAd(const std::string& adUnit) {
  Record("LoadRewardedAd", {{"adUnit", adUnit}});
  Load(_rewarded, adUnit);
}

void MediationStandIn::ShowRewardedAd(const std::string& adUnit, const std::string& placement) {
  Record("ShowRewardedAd", {{"adUnit", adUnit}, {"placement", placement}});
  Show(_rewarded, adUnit, placement);
}

AdInfo MediationStandIn::MakeInfo(const std::string& format, const std::string& adUnit,
                                  const std::string& placement) const {
  return {.revenue = Platform::Current().Settings().GetNumber(SettingKey("revenue"), 0.004),
          .networkName = "SampleNetwork",
          .adUnitId = adUnit,
          .placement = placement,
          .networkPlacement = "sample",
          .adFormat = format,
          .creativeId = "sample-" + ToLower(format)};
}

void MediationStandIn::Load(Format& format, const std::string& adUnit) {
  if (BehaviourOf("load") == StandInBehaviour::Silent) return;
  if (!format.loads.emplace(adUnit, false).second) return;

  Answer("load", [this, &format, adUnit](bool worked) {
    if (worked && Platform::Current().IsReachable()) {
      format.loads[adUnit] = true;
      format.callbacks.OnLoaded.Raise(MakeInfo(format.name, adUnit, ""));
    } else {
      format.loads.erase(adUnit);
      format.callbacks.OnLoadFailed.Raise(adUnit);
    }
  });
}

void MediationStandIn::Show(Format& format, const std::string& adUnit,
                            const std::string& placement) {
  const bool wasReady = format.IsReady(adUnit);
  if (wasReady) format.loads.erase(adUnit);

  Answer("show",
         [this, &format, wasReady, info = MakeInfo(format.name, adUnit, placement)](bool worked) {
           if (!worked || !wasReady || _isCardOpen)
             return format.callbacks.OnDisplayFailed.Raise(info);
           OpenCard(format, info);
           format.callbacks.OnDisplayed.Raise(info);
           format.callbacks.OnRevenuePaid.Raise(info);
         });
}

void MediationStandIn::OpenCard(Format& format, const AdInfo& info) {
  const auto card = OpenOverlay<SampleAdCard>(format.card, _stage);
  _isCardOpen = true;
  _lastShown = info;

  _cardSubscriptions.Clear();
  _cardSubscriptions += card->OnClicked.Add([this, &format, info] {
    After(0, [&format, info] { format.callbacks.OnClicked.Raise(info); });
  });
  _cardSubscriptions += card->OnClosed.Add([this, &format, info](bool wasFinished) {
    _isCardOpen = false;
    if (wasFinished && format.paysReward) {
      After(0, [&format, info] { format.callbacks.OnReceivedReward.Raise(info); });
    }
    After(0, [&format, info] { format.callbacks.OnHidden.Raise(info); });
  });
}

void MediationStandIn::CreateBanner(const std::string& adUnit, BannerPosition position) {
  const bool isAtTop = position == BannerPosition::TopCenter;
  Record("CreateBanner",
         {{"adUnit", adUnit}, {"position", isAtTop ? "TopCenter" : "BottomCenter"}});
  if (std::exchange(_banner.adUnit, adUnit).empty()) After(0, [this] { RefreshBanner(); });
}

void MediationStandIn::SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                               const std::string& value) {
  Record("SetBannerExtraParameter", {{"adUnit", adUnit}, {"key", key}, {"value", value}});
  const auto seconds = ParseReal(value);
  if (key == "ad_refresh_seconds" && seconds) _banner.refreshSeconds = static_cast<float>(*seconds);
}

void MediationStandIn::SetBannerPlacement(const std::string& adUnit, const std::string& placement) {
  Record("SetBannerPlacement", {{"adUnit", adUnit}, {"placement", placement}});
  _banner.placement = placement;
}

void MediationStandIn::SetBannerBackgroundColor(const std::string& adUnit, Color color) {
  Record("SetBannerBackgroundColor",
         {{"adUnit", adUnit}, {"color", Value::List({color.r, color.g, color.b, color.a})}});
  _banner.background = color;
}

void MediationStandIn::ShowBanner(const std::string& adUnit) {
  Record("ShowBanner", {{"adUnit", adUnit}});
  if (_banner.view || BehaviourOf("load") != StandInBehaviour::Normal) return;
  _banner.view = Instantiate(Content::LoadTemplate("UI/Sdk/BannerAd"), {.parent = _stage});
  _banner.view->GetComponentInChildren<Image>()->SetColor(_banner.background);
}

void MediationStandIn::HideBanner(const std::string& adUnit) {
  Record("HideBanner", {{"adUnit", adUnit}});
  DestroyNow(_banner.view);
}

// Only a banner that is on screen earns anything.
void MediationStandIn::RefreshBanner() {
  After(_banner.refreshSeconds, [this] { RefreshBanner(); });
  Answer("load", [this](bool worked) {
    if (!worked || !Platform::Current().IsReachable())
      return Banner.OnLoadFailed.Raise(_banner.adUnit);
    const AdInfo info = MakeInfo("BANNER", _banner.adUnit, _banner.placement);
    Banner.OnLoaded.Raise(info);
    if (_banner.view) Banner.OnRevenuePaid.Raise(info);
  });
}

void MediationStandIn::ShowMediationDebugger() {
  Record("ShowMediationDebugger");
  std::string text = fmt::format("Initialised: {}", _isInitialized ? "yes" : "no");
  for (const Format* format : {&_interstitial, &_rewarded}) {
    for (const auto& [adUnit, isReady] : format->loads) {
      text += fmt::format("\n{}: {}", adUnit, isReady ? "ready" : "loading");
    }
  }
  if (!_banner.adUnit.empty()) {
    text += fmt::format("\n{}: {}", _banner.adUnit, _banner.view ? "shown" : "hidden");
  }
  OpenDebugger("UI/Sdk/MediationDebugger", text);
}

void MediationStandIn::SetCreativeDebuggerEnabled(bool isEnabled) {
  Record("SetCreativeDebuggerEnabled", {{"isEnabled", isEnabled}});
  _isCreativeDebuggerEnabled = isEnabled;
}

void MediationStandIn::ShowCreativeDebugger() {
  Record("ShowCreativeDebugger");
  if (!_isCreativeDebuggerEnabled) return;
  OpenDebugger("UI/Sdk/CreativeDebugger",
               _lastShown
                   ? fmt::format("Creative: {}\nNetwork: {}\nPlacement: {}", _lastShown->creativeId,
                                 _lastShown->networkName, _lastShown->placement)
                   : "No ad has been shown yet.");
}

void MediationStandIn::OpenDebugger(const std::string& dialog, const std::string& text) {
  OpenOverlay<SampleDialog>(dialog, _stage)->SetText(text);
}

void HeaderBiddingStandIn::Initialize(const std::string& appId) {
  Record("Initialize", {{"appId", Mask(appId)}});
}

void HeaderBiddingStandIn::EnableLogging(bool isEnabled) {
  Record("EnableLogging", {{"isEnabled", isEnabled}});
}

void HeaderBiddingStandIn::EnableTesting(bool isEnabled) {
  Record("EnableTesting", {{"isEnabled", isEnabled}});
}

}  // namespace vantor
