/*
 * Describes a timed process and works out how far a speed-up takes it. The timer is the
 * requirement of the early-finish price, so that price and the process go by one clock. Speeding
 * up leaves the duration alone and moves the stored start into the past.
 */
#include "data/timed/reference_time_complete.h"

#include <algorithm>

#include "data/currencies.h"
#include "data/values/data_resource.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceTimeComplete);

ReferenceTimeComplete::ReferenceTimeComplete()
    : _price(std::make_shared<ReferencePriceResource>()),
      _priceKeys(std::make_shared<ReferencePriceResource>(ReferenceType::Longs, kKeysId, 0)),
      _priceTime(std::make_shared<ReferencePriceTime>()) {}

void ReferenceTimeComplete::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("price", _price);
  fields("priceKeys", _priceKeys);
  fields("priceTime", _priceTime);
  fields("speedUpCount", _speedUpCount);
  fields("speedUpPercentage", _speedUpPercentage);
  fields("minSpeedUpTime", _minSpeedUpTime);
  fields("showOnReward", _showOnReward);
}

double ReferenceTimeComplete::SpeedUpTime() const {
  // With a share of 0.1 and a minimum of 1200, a process of 36000 seconds loses about 3600, and
  // one of 3600 loses 1200.
  return std::max(_minSpeedUpTime, _speedUpPercentage * static_cast<double>(Timer().Seconds()));
}

double ReferenceTimeComplete::GetTime() const {
  const auto start = Timer().DataResource();
  return start ? start->Value() : 0;
}

void ReferenceTimeComplete::DownTime() { MoveStartBack(SpeedUpTime()); }

void ReferenceTimeComplete::FullDownTime() { MoveStartBack(Timer().Left()); }

void ReferenceTimeComplete::MoveStartBack(double seconds) {
  // Without a stored start there is nothing to move, and GetTime reads 0.
  if (const auto start = Timer().DataResource()) start->Increment(-seconds);
}

}  // namespace vantor
