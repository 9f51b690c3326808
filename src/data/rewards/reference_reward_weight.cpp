/*
 * Draws one reward from a list by integer weight, and lets an entry show a translated text in
 * place of its amount.
 */
#include "data/rewards/reference_reward_weight.h"

#include "data/rewards/weighted_draw.h"
#include "foundations/localization/translate.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceRewardWeight);

void ReferenceRewardWeight::Describe(Fields& fields) {
  ReferenceRewardUniversal::Describe(fields);
  fields("weight", _weight);
  fields("text", _text);
}

std::string ReferenceRewardWeight::GetAmountString() const {
  if (_text.empty()) return ReferenceRewardUniversal::GetAmountString();
  return ExtensionMethods::Translate(_text);
}

// Weights 1 and 3 span 0 to 4, and the first entry wins up to 1. The -1 must be caught before it
// is used as an index.
std::shared_ptr<ReferenceRewardWeight> ReferenceRewardsWeight::GetOne() const {
  const int32_t index =
      DrawByWeight(List(), [](const auto& reward) { return static_cast<float>(reward->Weight()); });
  return index < 0 ? nullptr : List()[index];
}

}  // namespace vantor
