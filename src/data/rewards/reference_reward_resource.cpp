/*
 * Rewards that go straight to Grant when paid and leave the callback unused; the earning variant
 * replaces how the amount is found.
 */
#include "data/rewards/reference_reward_resource.h"

#include "data/records/data_collection.h"
#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceRewardResource);
VANTOR_CONTENT_TYPE(ReferenceRewardEarning);

void ReferenceRewardResource::Do(const PayCallback&, int64_t count, bool validated) {
  Grant(count, validated);
}

void ReferenceRewardEarning::Describe(Fields& fields) {
  ReferenceRewardResource::Describe(fields);
  fields("seconds", _seconds);
  fields("referenceType", _referenceType);
}

// At 2 per second the default 14400 seconds give 28800. A missing collection counts as no income.
double ReferenceRewardEarning::GetAmount(int64_t) const {
  const auto collection = DataLinks::records->FindDatas(_referenceType);
  return collection ? collection->EarningPerSecond() * static_cast<double>(_seconds) : 0;
}

}  // namespace vantor
