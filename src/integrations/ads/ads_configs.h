#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/requirements/requirement_time_resource.h"
#include "foundations/static_config.h"

namespace vantor {

class AdsPlacementBase;
class ReferencePriceAds;

// Every placement of the game. The rewarded ones must share an ad unit, since only one loader runs
// at a time.
struct AdsBaseConfig : StaticConfig {
  void Describe(Fields& fields) override;

  std::vector<std::shared_ptr<AdsPlacementBase>> PlacementsList;
};

// The ad accounts, which come from the settings file rather than from content.
struct AdsAppLovinConfig : StaticConfig {
  static std::string SDKKey();
  // Empty to go without header bidding.
  static std::string AmazonAppIdAndroid();
  static std::string AmazonAppIdIos();
  static std::string AmazonAppId();
};

struct AdsContainerConfig : StaticConfig {};

// The level indices up to which there are no interstitials and no banner.
class AdsRestrictionsConfig : public StaticConfig {
 public:
  void Describe(Fields& fields) override;

  bool CheckInterByLevel(int64_t levelIndex) const { return _minLevel < levelIndex; }
  bool CheckBannerByLevel(int64_t levelIndex) const { return _minBannerLevel < levelIndex; }

 private:
  int64_t _minLevel = 4;
  int64_t _minBannerLevel = 1;
};

// The pace of interstitials.
struct InterstitialConfig : StaticConfig {
  void Describe(Fields& fields) override;

  bool IsAvailable = false;
  RequirementTimeResource TimeDelay;
  // Every interstitial is shown by paying this price.
  std::shared_ptr<ReferencePriceAds> PriceBattleCompleteAds;
};

}  // namespace vantor
