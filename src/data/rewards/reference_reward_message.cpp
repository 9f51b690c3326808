#include "data/rewards/reference_reward_message.h"

namespace vantor {

void ReferenceRewardMessage::Describe(Fields& fields) {
  ReferenceIcon::Describe(fields);
  fields("message", _message);
}

}  // namespace vantor
