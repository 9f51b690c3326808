#pragma once

#include <optional>
#include <string>

#include "engine/core/enum_table.h"
#include "sdk/ads/ad_info.h"

namespace vantor {

class AdsPlacementBase;

enum class AdType { Rewarded, Interstitial, Banner };
VANTOR_ENUM(AdType, Rewarded, Interstitial, Banner);

// The kind of ad that was asked for in vain.
enum class RequestADSType { Interstitial, Banner, Rewarded, Audio };
VANTOR_ENUM(RequestADSType, Interstitial, Banner, Rewarded, Audio);

// One moment in the showing of an ad.
struct AdsAnalyticsData {
  std::string EventName;
  const AdsPlacementBase& Placement;
  std::string Result;
  std::optional<AdInfo> Info;
};

// One paid impression.
struct RevenuePayData {
  double Revenue = 0;
  std::string ADUnitIdentifier;
  std::string CountryCode;
  std::string NetworkName;
  std::string Placement;
  std::string NetworkPlacement;
  AdInfo ADInfo;
};

}  // namespace vantor
