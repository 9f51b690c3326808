#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "sdk/ads/ad_info.h"

namespace vantor {

enum class BannerPosition { TopCenter, BottomCenter };

// The callbacks of one ad format. They arrive on a later frame than the call that caused them, and
// reach every listener of the format whatever the ad unit.
struct AdCallbacks {
  Event<const AdInfo&> OnLoaded;
  // With the ad unit's id.
  Event<const std::string&> OnLoadFailed;
  Event<const AdInfo&> OnClicked;
  Event<const AdInfo&> OnRevenuePaid;

  // Full-screen formats only. The reward comes before hidden.
  Event<const AdInfo&> OnDisplayed;
  Event<const AdInfo&> OnDisplayFailed;
  Event<const AdInfo&> OnReceivedReward;
  Event<const AdInfo&> OnHidden;

  // Banners only.
  Event<const AdInfo&> OnExpanded;
  Event<const AdInfo&> OnCollapsed;
};

// The service that picks, loads and shows ads.
class IMediationSdk {
 public:
  virtual ~IMediationSdk() = default;

  Event<> OnInitialized;
  AdCallbacks Interstitial;
  AdCallbacks Rewarded;
  AdCallbacks Banner;
  AdCallbacks MediumRectangle;

  virtual void SetHasUserConsent(bool hasConsent) = 0;
  virtual void SetUserId(const std::string& userId) = 0;
  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialized() const = 0;
  virtual std::string CountryCode() const = 0;

  virtual bool IsInterstitialReady(const std::string& adUnit) const = 0;
  virtual void LoadInterstitial(const std::string& adUnit) = 0;
  virtual void ShowInterstitial(const std::string& adUnit, const std::string& placement) = 0;

  virtual bool IsRewardedAdReady(const std::string& adUnit) const = 0;
  virtual void LoadRewardedAd(const std::string& adUnit) = 0;
  virtual void ShowRewardedAd(const std::string& adUnit, const std::string& placement) = 0;

  // A banner loads and refreshes by itself once it is created.
  virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
  virtual void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                       const std::string& value) = 0;
  virtual void SetBannerPlacement(const std::string& adUnit, const std::string& placement) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnit, Color color) = 0;
  virtual void ShowBanner(const std::string& adUnit) = 0;
  virtual void HideBanner(const std::string& adUnit) = 0;

  virtual void ShowMediationDebugger() = 0;
  virtual void SetCreativeDebuggerEnabled(bool isEnabled) = 0;
  virtual void ShowCreativeDebugger() = 0;
};

}  // namespace vantor
