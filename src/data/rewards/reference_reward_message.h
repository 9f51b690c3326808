#pragma once

#include "data/definitions/reference.h"
#include "data/definitions/reference_collection.h"
#include "data/prices/price.h"
#include "foundations/types/message_box_params.h"

namespace vantor {

// A message box that comes with a reward.
class ReferenceRewardMessage : public ReferenceIcon {
 public:
  void Describe(Fields& fields) override;

  const std::shared_ptr<MessageBoxParams>& Message() const { return _message; }

 private:
  std::shared_ptr<MessageBoxParams> _message;
};

class ReferenceRewardMessages
    : public ReferenceList<ReferenceRewardMessage, ReferenceType::RewardMessages> {};

// What a message box hands out, ready to be paid.
PriceList RewardsOf(const MessageBoxParams& message);

}  // namespace vantor
