#pragma once

#include "data/prices/reference_prices.h"

namespace vantor {

enum class RRUType { Addition, Multiplication };
VANTOR_ENUM(RRUType, Addition, Multiplication);

// Gives an amount of a resource, or multiplies what the player holds of it.
class ReferenceRewardUniversal : public ReferencePrice {
 public:
  using ReferencePrice::ReferencePrice;

  void Describe(Fields& fields) override;

  RRUType RewardType() const { return _rewardType; }
  // For a multiplication, the increase.
  double GetAmount(int64_t count = 1) const override;

 protected:
  void Do(const PayCallback& callback, int64_t count, bool validated) override;

 private:
  RRUType _rewardType = RRUType::Addition;
};

// Rewards that are all given.
class ReferenceRewardsUniversal : public PayableList<ReferenceRewardUniversal> {};

}  // namespace vantor
