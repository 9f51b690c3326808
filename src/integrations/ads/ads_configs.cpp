/*
 * Names the content fields of the ad configs and reads the account keys from the platform settings
 * on each call, so none of these keys is cached here.
 */
#include "integrations/ads/ads_configs.h"

#include "data/prices/reference_price_ads.h"
#include "engine/content/content.h"
#include "engine/platform/platform.h"
#include "integrations/ads/ads_placement_base.h"

namespace vantor {

void AdsBaseConfig::Describe(Fields& fields) { fields("PlacementsList", PlacementsList); }

std::string AdsAppLovinConfig::SDKKey() {
  return Platform::Current().Settings().GetString("mediation.sdkKey", "placeholder");
}

std::string AdsAppLovinConfig::AmazonAppIdAndroid() {
  return Platform::Current().Settings().GetString("headerBidding.androidAppId");
}

std::string AdsAppLovinConfig::AmazonAppIdIos() {
  return Platform::Current().Settings().GetString("headerBidding.iosAppId");
}

std::string AdsAppLovinConfig::AmazonAppId() {
  // Every platform other than Android gets the iOS id.
  return Platform::Current().IsAndroid() ? AmazonAppIdAndroid() : AmazonAppIdIos();
}

// Both bounds are exclusive. With the default minLevel of 4, index 4 has no interstitial and index
// 5 does; with the default minBannerLevel of 1, index 2 is the first with a banner.
void AdsRestrictionsConfig::Describe(Fields& fields) {
  fields("minLevel", _minLevel);
  fields("minBannerLevel", _minBannerLevel);
}

void InterstitialConfig::Describe(Fields& fields) {
  fields("IsAvailable", IsAvailable);
  fields("TimeDelay", TimeDelay);
  fields("PriceBattleCompleteAds", PriceBattleCompleteAds);
}

}  // namespace vantor
