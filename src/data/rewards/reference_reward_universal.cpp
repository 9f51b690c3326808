#include "data/rewards/reference_reward_universal.h"

#include "data/stored.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceRewardUniversal);

void ReferenceRewardUniversal::Describe(Fields& fields) {
  ReferencePrice::Describe(fields);
  fields("rewardType", _rewardType);
}

DictionaryPtr ReferenceRewardUniversal::Serialize() const {
  auto dictionary = ReferencePrice::Serialize();
  dictionary->Set("rewardType", _rewardType);
  return dictionary;
}

void ReferenceRewardUniversal::Deserialize(const DictionaryPtr& dictionary) {
  ReferencePrice::Deserialize(dictionary);
  _rewardType = static_cast<RRUType>(ExtensionsBase::Extract<int32_t>(dictionary, "rewardType"));
}

double ReferenceRewardUniversal::GetAmount(int64_t count) const {
  if (_rewardType == RRUType::Multiplication) return HeldAmount() * (Amount() - 1);
  return ReferencePrice::GetAmount(count);
}

std::shared_ptr<IPrice> ReferenceRewardUniversal::Clone() const {
  return FromDictionary<ReferenceRewardUniversal>(Serialize());
}

void ReferenceRewardUniversal::Do(const PayCallback&, int64_t count, bool validated) {
  Grant(count, validated);
}

}  // namespace vantor
