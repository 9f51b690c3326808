#pragma once

#include "data/prices/reference_price.h"

namespace vantor {

// Gives an amount of a resource.
class ReferenceRewardResource : public ReferencePrice {
 public:
  using ReferencePrice::ReferencePrice;

 protected:
  void Do(const PayCallback& callback, int64_t count, bool validated) override;
};

// Gives what one of the player's collections earns in a stretch of time.
class ReferenceRewardEarning : public ReferenceRewardResource {
 public:
  void Describe(Fields& fields) override;

  int64_t Seconds() const { return _seconds; }
  vantor::ReferenceType ReferenceType() const { return _referenceType; }
  double GetAmount(int64_t count = 1) const override;

 private:
  int64_t _seconds = 14400;
  vantor::ReferenceType _referenceType = vantor::ReferenceType::Slots;
};

}  // namespace vantor
