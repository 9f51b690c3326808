/*
 * Keeps whether a message's reward was taken, and has a card record send before the base handles
 * its reward.
 */
#include "data/spare/reward_records.h"

#include <algorithm>

#include "data/stored.h"

namespace vantor {

void DataRewardMessage::Set(const ValueList& parameters) {
  const auto real = std::ranges::find_if(
      parameters, [](const Value& value) { return value.Is<double>() || value.Is<float>(); });
  // An empty list counts as taken, as does {5, 0.0}, where the integer is passed over; {1.0}
  // clears the flag.
  _got = real == parameters.end() || real->Number() == 0;
}

void DataRewardMessage::OnPay(bool result) const {
  if (_callback) _callback(result);
}

DictionaryPtr DataRewardMessage::Serialize() const {
  DictionaryPtr data = Data::Serialize();
  data->Set("got", _got);
  return data;
}

void DataRewardMessage::Load(const DictionaryPtr& data) {
  Data::Load(data);
  _got = Stored::Flag(data, "got");
}

bool DataRewardCards::Reward(const IPrice* price, int64_t, bool) {
  Send();
  return Data::Reward(price, 1, true);
}

}  // namespace vantor
