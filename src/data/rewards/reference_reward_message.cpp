/*
 * Ties a message box to an icon definition, and turns the type, id and amount entries of a box
 * into universal rewards, kept in the box's order.
 */
#include "data/rewards/reference_reward_message.h"

#include "data/rewards/reference_reward_universal.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceRewardMessage);

void ReferenceRewardMessage::Describe(Fields& fields) {
  ReferenceIcon::Describe(fields);
  fields("message", _message);
}

PriceList RewardsOf(const MessageBoxParams& message) {
  PriceList rewards;
  for (const auto& [type, id, amount] : message.Rewards()) {
    rewards.push_back(std::make_shared<ReferenceRewardUniversal>(type, id, amount));
  }
  return rewards;
}

}  // namespace vantor
