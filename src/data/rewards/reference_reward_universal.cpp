/*
 * A reward that adds an amount or multiplies a holding, with the multiplication expressed as an
 * increase.
 */
#include "data/rewards/reference_reward_universal.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceRewardUniversal);

void ReferenceRewardUniversal::Describe(Fields& fields) {
  ReferencePrice::Describe(fields);
  fields("rewardType", _rewardType);
}

double ReferenceRewardUniversal::GetAmount(int64_t count) const {
  // Holding 200 with an Amount of 3 gives 400, the part that is missing to 600.
  if (_rewardType == RRUType::Multiplication) return HeldAmount() * (Amount() - 1);
  return ReferencePrice::GetAmount(count);
}

void ReferenceRewardUniversal::Do(const PayCallback&, int64_t count, bool validated) {
  Grant(count, validated);
}

}  // namespace vantor
