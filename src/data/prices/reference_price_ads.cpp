#include "data/prices/reference_price_ads.h"

#include "engine/content/content.h"
#include "foundations/localization/translate.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferencePriceAds);

void ReferencePriceAds::Describe(Fields& fields) {
  ReferencePrice::Describe(fields);
  fields("requirement", _requirement);
  fields("placementId", _placementId);
  fields("amountText", _amountText);
}

std::string ReferencePriceAds::GetAmountString() const {
  return ExtensionMethods::Translate(_amountText);
}

bool ReferencePriceAds::Check(int64_t) const {
  return _requirement.TimerCheck() && DataLinks::ads->AdAvailable(_placementId);
}

bool ReferencePriceAds::Pay(const PayCallback& callback, int64_t count, bool validated) {
  if (ReferencePrice::Pay(callback, count, validated)) return true;
  if (callback) callback(false);
  return false;
}

// The cooldown restarts whatever the ad's outcome.
void ReferencePriceAds::Do(const PayCallback& callback, int64_t count, bool) {
  // The callback may run at once and destroy the window that owns this price.
  const auto keepAlive = weak_from_this().lock();

  _requirement.Update();
  DataLinks::ads->ShowAds(_placementId, callback);
  ReferencePrice::Do(callback, count, false);
}

}  // namespace vantor
