/*
 * Computes a price from the share of the cooldown that has passed.
 */
#include "data/prices/reference_price_time.h"

#include <algorithm>
#include <cmath>

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferencePriceTime);

void ReferencePriceTime::Describe(Fields& fields) {
  ReferencePriceResource::Describe(fields);
  fields("minAmount", _minAmount);
  fields("maxAmount", _maxAmount);
  fields("requirementTime", _requirementTime);
}

double ReferencePriceTime::GetAmount(int64_t) const {
  const double amount =
      _minAmount + (1 - _requirementTime.TimePercent()) * (_maxAmount - _minAmount);
  // Rounds up to whole units. Narrowing to float first drops tiny errors, so 5.0000000001 stays 5
  // and does not become 6.
  return std::max(0.0f, std::ceil(static_cast<float>(amount)));
}

}  // namespace vantor
