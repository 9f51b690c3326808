#include "data/spare/reward_records.h"

#include "foundations/extensions/typed_reads.h"

namespace vantor {

void DataRewardMessage::Set(const ValueList& parameters) {
  _got = ExtensionMethods::Get<float>(parameters) == 0;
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
  _got = ExtensionsBase::Extract<bool>(data, "got");
}

bool DataRewardCards::Reward(const IPrice* price, int64_t, bool) {
  Send();
  return Data::Reward(price, 1, true);
}

}  // namespace vantor
