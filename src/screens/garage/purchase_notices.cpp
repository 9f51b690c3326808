/*
 * Turns the outcome of a garage purchase into a warning for the player, an analytics event or
 * both. The functions hold no state, so callers decide when a notice is due.
 */
#include "screens/garage/purchase_notices.h"

#include "data/cars/reference_grade.h"
#include "data/prices/reference_price_ads.h"
#include "integrations/analytics/analytics_sender.h"
#include "services/warnings/warning_service.h"

namespace vantor::PurchaseNotices {

void WarnOfLowMoney(WarningService& warnings, const IPrice& price) {
  warnings.ShowLowMoneyWarning(price.GetAmount(1), price.ResourceId() + ".name");
}

void WarnOfMissingAd(WarningService& warnings, AnalyticsSender& analytics,
                     const ReferencePriceAds& price) {
  warnings.ShowRewardedVideoNotAvailableWarning();
  analytics.OnAdsNotAwailable(price.PlacementId(), RequestADSType::Rewarded);
}

// The grade passed in is the one being bought, so callers take it from the car before its level
// goes up.
void ReportUpgrade(AnalyticsSender& analytics, const ReferenceUnitGradeVantor& grade) {
  const auto amount = static_cast<float>(grade.Price()->GetAmount());
  analytics.OnGarageBuy("upgrade", amount, "soft", grade.Cards());
  // The same sum goes out twice: a price of 500 is reported as 500 above and as -500 here.
  analytics.OnBuy(-amount, "upgrade");
}

}  // namespace vantor::PurchaseNotices
