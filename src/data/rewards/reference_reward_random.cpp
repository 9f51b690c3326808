/*
 * Rewards with a random amount, of which one is picked by weight. The two rolls are separate: the
 * list's draw yields an index, and the amount is rolled when GetAmount is called on the entry.
 */
#include "data/rewards/reference_reward_random.h"

#include "data/rewards/weighted_draw.h"
#include "engine/core/text.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceRewardRandom);
VANTOR_CONTENT_TYPE(ReferenceRewardCard);

void ReferenceRewardRandom::Describe(Fields& fields) {
  ReferenceRewardUniversal::Describe(fields);
  fields("probability", _probability);
  fields("minAmount", _minAmount);
  fields("maxAmount", _maxAmount);
  fields("count", _count);
}

// Rounds a point between the bounds: 0 and 10 with a roll of 0.5 give 5. Two calls can differ, so
// a caller that shows and then uses an amount must keep the first result.
double ReferenceRewardRandom::GetAmount(int64_t) const {
  return RoundEven(_minAmount + Random::Global().NextDouble() * (_maxAmount - _minAmount));
}

std::string ReferenceRewardRandom::GetAmountString() const {
  if (_minAmount == _maxAmount) return RealToText(_maxAmount);
  return RealToText(_minAmount) + "-" + RealToText(_maxAmount);
}

void ReferenceRewardsRandom::Describe(Fields& fields) {
  ReferenceList::Describe(fields);
  fields("weight", _weight);
}

std::shared_ptr<IReference> ReferenceRewardsRandom::CreateItem(
    const DictionaryPtr& dictionary) const {
  auto reward = FromDictionary<ReferenceRewardRandom>(dictionary);
  // A new entry takes over the id of the last one in the list; in an empty list it keeps its own.
  if (!List().empty()) reward->SetId(List().back()->Id());
  return reward;
}

int32_t ReferenceRewardsRandom::PaySimple() const {
  return DrawByWeight(List(), [](const auto& reward) { return reward->Probability(); });
}

void ReferenceRewardCard::Describe(Fields& fields) {
  ReferencePrice::Describe(fields);
  fields("rewards", _rewards);
  fields("count", _count);
}

}  // namespace vantor
