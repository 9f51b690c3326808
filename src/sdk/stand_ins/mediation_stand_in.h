#pragma once

#include <map>
#include <optional>

#include "sdk/ads/header_bidding_sdk.h"
#include "sdk/ads/mediation_sdk.h"
#include "sdk/stand_ins/stand_in.h"

namespace vantor {

class Node;

// Shows sample ads. Its operations are "initialize", "load" and "show"; nothing loads while the
// device is offline. The setting "revenue" is what each impression pays.
class MediationStandIn : public Object, public IMediationSdk, private StandIn {
 public:
  MediationStandIn(CallRecord& record, Ref<Node> stage);

  void SetHasUserConsent(bool hasConsent) override;
  void SetUserId(const std::string& userId) override;
  void SetSdkKey(const std::string& key) override;
  void Initialize() override;
  bool IsInitialized() const override { return _isInitialized; }
  std::string CountryCode() const override;

  bool IsInterstitialReady(const std::string& adUnit) const override;
  void LoadInterstitial(const std::string& adUnit) override;
  void ShowInterstitial(const std::string& adUnit, const std::string& placement) override;

  bool IsRewardedAdReady(const std::string& adUnit) const override;
  void LoadRewardedAd(const std::string& adUnit) override;
  void ShowRewardedAd(const std::string& adUnit, const std::string& placement) override;

  void CreateBanner(const std::string& adUnit, BannerPosition position) override;
  void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                               const std::string& value) override;
  void SetBannerPlacement(const std::string& adUnit, const std::string& placement) override;
  void SetBannerBackgroundColor(const std::string& adUnit, Color color) override;
  void ShowBanner(const std::string& adUnit) override;
  void HideBanner(const std::string& adUnit) override;

  void ShowMediationDebugger() override;
  void SetCreativeDebuggerEnabled(bool isEnabled) override;
  void ShowCreativeDebugger() override;

 private:
  // A format that covers the screen.
  struct Format {
    bool IsReady(const std::string& adUnit) const;

    std::string name;
    std::string card;
    AdCallbacks& callbacks;
    bool paysReward = false;
    // By ad unit; false while it is loading.
    std::map<std::string, bool> loads;
  };

  // There is room for one banner.
  struct BannerSlot {
    std::string adUnit;
    std::string placement;
    Color background = kWhite;
    float refreshSeconds = 30;
    Ref<Node> view;
  };

  AdInfo MakeInfo(const std::string& format, const std::string& adUnit,
                  const std::string& placement) const;
  void Load(Format& format, const std::string& adUnit);
  void Show(Format& format, const std::string& adUnit, const std::string& placement);
  void OpenCard(Format& format, const AdInfo& info);
  void RefreshBanner();
  void OpenDebugger(const std::string& dialog, const std::string& text);

  Ref<Node> _stage;
  bool _isInitialized = false;
  bool _isCreativeDebuggerEnabled = true;
  bool _isCardOpen = false;
  Format _interstitial;
  Format _rewarded;
  BannerSlot _banner;
  std::optional<AdInfo> _lastShown;

  Subscriptions _cardSubscriptions;
};

// Only records.
class HeaderBiddingStandIn : public IHeaderBiddingSdk, private StandIn {
 public:
  explicit HeaderBiddingStandIn(CallRecord& record) : StandIn(record, "headerBidding") {}

  void Initialize(const std::string& appId) override;
  void EnableLogging(bool isEnabled) override;
  void EnableTesting(bool isEnabled) override;
};

}  // namespace vantor
