/*
 * Checks resource prices against the record that pays them; without a record the check fails. The
 * card kind bases both its amount and its text on what is held.
 */
#include "data/prices/reference_price_resource.h"

#include <algorithm>

#include "data/records/data.h"
#include "engine/core/text.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferencePriceResource);
VANTOR_CONTENT_TYPE(ReferencePriceCard);

bool ReferencePriceResource::Check(int64_t) const {
  const auto record = GetData();
  return record && record->CheckPay(*this, 1);
}

double ReferencePriceCard::GetAmount(int64_t count) const {
  // For a need of 5, holding 7 gives 7 and holding 3 gives 5.
  return std::max(HeldAmount(), ReferencePrice::GetAmount(count));
}

std::string ReferencePriceCard::GetAmountString() const {
  return RealToText(Clamp(HeldAmount(), 0.0, Amount())) + "/" + RealToText(Amount());
}

}  // namespace vantor
