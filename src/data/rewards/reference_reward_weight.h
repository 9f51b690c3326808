#pragma once

#include "data/rewards/reference_reward_universal.h"

namespace vantor {

// An entry of a weighted draw. It clones to a plain universal reward.
class ReferenceRewardWeight : public ReferenceRewardUniversal {
 public:
  void Describe(Fields& fields) override;

  int64_t Weight() const { return _weight; }
  std::string GetAmountString() const override;

 private:
  int64_t _weight = 1;
  std::string _text;
};

// Rewards of which one is drawn by weight.
class ReferenceRewardsWeight
    : public FixedReferenceList<ReferenceRewardWeight, ReferenceType::Prices> {
 public:
  PriceList Rewards() const { return {List().begin(), List().end()}; }
  // Null when the draw finds nothing.
  std::shared_ptr<ReferenceRewardWeight> GetOne() const;
};

}  // namespace vantor
