/*
 * Keeps a spendable amount and, beside it, rewards that are still pending. Set, Pay and validated
 * increments change the amount at once, while unvalidated increments only build up the pending sum
 * until ValidateReward moves it over. These changes first pass IsSavableReal, and a refused one
 * alters nothing and sends nothing.
 */
#include "data/values/data_resource.h"

#include <algorithm>

#include "data/prices/price.h"
#include "data/stored.h"

namespace vantor {

DataResource::DataResource(std::shared_ptr<IReference> reference) : Data(std::move(reference)) {
  if (const auto definition = Reference()) _value = definition->DefaultValue();
}

void DataResource::Set(double value) {
  if (!IsSavableReal(value, "The resource", ReferenceId())) return;
  _prevValue = _value;
  _value = value;
  if (_value != _prevValue) Send();
}

void DataResource::Set(const ValueList& parameters) {
  Set(ExtensionMethods::Get<double>(parameters));
}

void DataResource::Increment(double delta, bool validated) {
  if (validated) {
    if (!IsSavableReal(_value + delta, "The resource", ReferenceId())) return;
    _prevValue = _value;
    _value += delta;
    // Gains raise the score and losses leave it: with score 100 and amount 40, adding 30 gives
    // 130, and a later increment of -10 still gives 130.
    SetScore(std::max(Score() + std::max(delta, 0.0), _value));
  } else {
    if (!IsSavableReal(_notValidatedReward + delta, "The resource", ReferenceId())) return;
    _notValidatedReward += delta;
  }
  Send();
}

// A source whose last recorded change was from 50 to 80 adds 30 here; after a recorded loss
// nothing is added.
void DataResource::IncrementFromSource(const DataResource& source) {
  if (source._prevValue < source._value) Increment(source._value - source._prevValue);
}

bool DataResource::CheckPay(const IPrice& price, int64_t count) const {
  return _value >= price.GetAmount(count);
}

bool DataResource::Pay(const IPrice& price, int64_t count) {
  const double left = _value - price.GetAmount(count);
  if (!IsSavableReal(left, "The resource", ReferenceId())) return false;
  _value = left;
  Send();
  return true;
}

bool DataResource::Reward(const IPrice* price, int64_t, bool validated) {
  Increment(Require(price).GetAmount(1), validated);
  return true;
}

void DataResource::ValidateReward() {
  if (!IsSavableReal(_value + _notValidatedReward, "The resource", ReferenceId())) return;
  // The exchange empties the pending sum, so a second call adds nothing.
  _value += std::exchange(_notValidatedReward, 0);
  Send();
}

DictionaryPtr DataResource::Serialize() const {
  auto data = Data::Serialize();
  data->Set("value", _value);
  return data;
}

void DataResource::Deserialize(const DictionaryPtr& data) {
  Data::Deserialize(data);
  _value = Stored::Real(data, "value");
  // Serialize leaves pending rewards out, so a load starts with none.
  _notValidatedReward = 0;
}

}  // namespace vantor
