#pragma once

#include "data/rewards/reference_reward_random.h"
#include "data/timed/reference_time_complete.h"

namespace vantor {

// A loot box that gives one car, or one card of a car that is owned.
class ReferenceLootBoxUniversal : public ReferenceTimeComplete {
 public:
  void Describe(Fields& fields) override;

  double Cost() const { return _cost; }
  const std::shared_ptr<ReferenceRewardsRandom>& Rewards() const { return _rewards; }

 private:
  double _cost = 1000;
  std::shared_ptr<ReferenceRewardsRandom> _rewards;
};

class ReferenceLootBoxesUniversal
    : public ReferenceList<ReferenceLootBoxUniversal, ReferenceType::LootBoxes> {};

}  // namespace vantor
