/*
 * Turns a count into an amount for prices that grow as something else is bought or upgraded. The
 * geometric and plain table kinds read that count from another record through DependenceCount,
 * while the universal table uses the count of the payment as its index. Both tables stay on their
 * last entry once the count runs past the end.
 */
#include "data/prices/reference_price_dependence.h"

#include <algorithm>
#include <cmath>

#include "data/records/data.h"
#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferencePriceDependence);
VANTOR_CONTENT_TYPE(ReferencePriceGeometryProgression);
VANTOR_CONTENT_TYPE(ReferencePriceTable);
VANTOR_CONTENT_TYPE(ReferencePriceTableUniversal);

void ReferencePriceDependence::Describe(Fields& fields) {
  ReferencePriceResource::Describe(fields);
  fields("dependenceReferenceType", _dependenceReferenceType);
  fields("dependenceReferenceId", _dependenceReferenceId);
}

int64_t ReferencePriceDependence::DependenceCount() const {
  return DataLinks::records->GetDependence(_dependenceReferenceType, _dependenceReferenceId);
}

void ReferencePriceGeometryProgression::Describe(Fields& fields) {
  ReferencePriceDependence::Describe(fields);
  fields("q", _q);
}

// Sums the payments one by one, as each raises the exponent. With a base of 100, q of 2, a
// dependence count of 3 and count 2, that is 100*8 + 100*16 = 2400 before rounding.
double ReferencePriceGeometryProgression::GetAmount(int64_t count) const {
  double sum = 0;
  for (int64_t i = 0; i < count; ++i) {
    sum += ReferencePrice::GetAmount(1) * std::pow(_q, static_cast<double>(DependenceCount() + i));
  }
  return Rounded(sum);
}

// Overridden because the inherited check passes 1 to the record, while here the sum depends on the
// real count.
bool ReferencePriceGeometryProgression::Check(int64_t count) const {
  const auto record = GetData();
  return record && record->CheckPay(*this, count);
}

void ReferencePriceTable::Describe(Fields& fields) {
  ReferencePriceDependence::Describe(fields);
  fields("amounts", _amounts);
}

double ReferencePriceTable::GetAmount(int64_t) const {
  const int64_t index = DependenceCount();
  // Must come before the clamp, whose upper bound would be -1 for an empty table.
  if (_amounts.empty()) return 0;
  return static_cast<double>(_amounts[Clamp<int64_t>(index, 0, std::ssize(_amounts) - 1)]);
}

void ReferencePriceTableUniversal::Describe(Fields& fields) {
  ReferencePriceDependence::Describe(fields);
  fields("prices", _prices);
}

std::shared_ptr<ReferencePriceResource> ReferencePriceTableUniversal::GetPrice(
    int64_t index) const {
  // With three prices a count of 5 becomes 2. An empty list gives -1, which the next line turns
  // into an exception, as it does a negative count.
  index = std::min(index, PricesCount());
  if (index < 0) throw OutOfRangeError("The table of prices has no such entry");
  return _prices[index];
}

double ReferencePriceTableUniversal::GetAmount(int64_t count) const {
  return Require(GetPrice(count)).GetAmount(1);
}

}  // namespace vantor
