/*
 * Declares a price that stores only its two bounds and its timer. The current amount is worked out
 * from them on each call, so it can differ between two calls.
 */
#pragma once

#include "data/prices/reference_price_resource.h"
#include "data/requirements/requirement_time_resource.h"

namespace vantor {

// A price that falls from its maximum to its minimum while a timer runs.
class ReferencePriceTime : public ReferencePriceResource {
 public:
  void Describe(Fields& fields) override;

  RequirementTimeResource& Requirement() { return _requirementTime; }
  const RequirementTimeResource& Requirement() const { return _requirementTime; }
  int64_t Seconds() const { return _requirementTime.Seconds(); }
  void SetSeconds(int64_t seconds) { _requirementTime.SetSeconds(seconds); }
  double MinAmount() const { return _minAmount; }
  void SetMinAmount(double amount) { _minAmount = amount; }
  double MaxAmount() const { return _maxAmount; }
  void SetMaxAmount(double amount) { _maxAmount = amount; }

  // Reading the amount can write: the timer moves a start that lies in the future back to now.
  double GetAmount(int64_t count = 1) const override;

 private:
  RequirementTimeResource _requirementTime;
  // The setters do not compare the bounds; the price falls only while this one is the smaller.
  double _minAmount = 1;
  double _maxAmount = 2;
};

}  // namespace vantor
