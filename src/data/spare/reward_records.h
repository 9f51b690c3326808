#pragma once

#include <memory>

#include "data/records/data_collection.h"
#include "data/rewards/reference_reward_message.h"

namespace vantor {

// Whether a reward message was shown, which is not saved, and whether its reward was taken.
class DataRewardMessage : public Data {
 public:
  using Data::Data;

  std::shared_ptr<ReferenceRewardMessage> Reference() const {
    return ReferenceAs<ReferenceRewardMessage>();
  }

  // Neither setter reports a change.
  bool Showed() const { return _showed; }
  void SetShowed(bool showed) { _showed = showed; }
  bool Got() const { return _got; }
  void SetGot(bool got) { _got = got; }
  // Taken, unless the first real among the parameters is other than 0.
  void Set(const ValueList& parameters) override;

  void SetCallback(PayCallback callback) { _callback = std::move(callback); }
  void OnPay(bool result) const;

  DictionaryPtr Serialize() const override;
  void Load(const DictionaryPtr& data) override;

 private:
  PayCallback _callback;
  bool _showed = false;
  bool _got = false;
};

class DataRewardMessages : public TypedDataCollection<DataRewardMessage, ReferenceRewardMessages,
                                                      ReferenceType::RewardMessages> {
 public:
  using TypedDataCollection::TypedDataCollection;
};

// A record that reports a change whenever it is rewarded.
class DataRewardCards : public Data {
 public:
  using Data::Data;

  bool Reward(const IPrice* price, int64_t count, bool validated) override;
};

}  // namespace vantor
