/*
 * Keeps a whole amount that can be paid from, rewarded and saved, next to a sum of rewards that
 * await validation. Validated increments, payments and resets all end in Set, which limits the
 * value and sends. Other rewards wait in the second sum until ValidateReward moves them over; that
 * sum is not saved, and loading clears it.
 */
#include "data/values/data_long.h"

#include "data/prices/price.h"
#include "data/saturating.h"
#include "data/stored.h"
#include "engine/core/text.h"
#include "foundations/localization/translate.h"

namespace vantor {

DataLong::DataLong(std::shared_ptr<IReference> reference) : Data(std::move(reference)) {
  const auto definition = Reference();
  if (!definition) return;
  _value = definition->DefaultValue();
  // A new record takes the current version, so that loading its own save does not reset it.
  SetClearVersion(definition->ClearVersion());
}

double DataLong::AmountValue() const {
  return static_cast<double>(AddSaturating(_value, _notValidatedReward));
}

void DataLong::SetScore(double score) {
  _value = Truncate<int64_t>(score);
  Send();
}

std::string DataLong::GetText() const {
  const ReferenceLong& definition = Require(Reference());
  return Format(ExtensionMethods::Translate(definition.Description()), _value,
                definition.MaxValue());
}

void DataLong::Set(int64_t value) {
  _value = value;
  Clamp();
  Send();
}

void DataLong::Set(const ValueList& parameters) {
  Set(Truncate<int64_t>(ExtensionMethods::Get<double>(parameters)));
}

void DataLong::Increment(int64_t delta, bool validated) {
  if (validated) return Set(AddSaturating(_value, delta));
  _notValidatedReward = AddSaturating(_notValidatedReward, delta);
  Send();
}

void DataLong::Reset() { Set(Require(Reference()).DefaultValue()); }

void DataLong::Clamp() {
  const auto definition = Reference();
  // A maximum of 0 or below means no limit. Only the top is bounded: with a maximum of 100, 130
  // becomes 100 and -5 stays.
  if (definition && definition->MaxValue() > 0) _value = std::min(_value, definition->MaxValue());
}

void DataLong::SetImmediate(int64_t value) {
  _value = value;
  Clamp();

  const auto collection = DataCollection();
  // Marked before the save, so that the save finds the collection changed.
  collection->SetChanged(true);
  collection->Save();
}

void DataLong::IncrementImmediate(int64_t delta) { SetImmediate(AddSaturating(_value, delta)); }

bool DataLong::CheckPay(const IPrice& price, int64_t count) const {
  // Rewards that await validation do not count: with 50 held and 30 waiting, AmountValue is 80 but
  // a price of 60 is refused.
  return price.GetAmount(count) <= static_cast<double>(_value);
}

bool DataLong::Pay(const IPrice& price, int64_t count) {
  // The balance is not tested here, so CheckPay has to come first.
  Increment(Truncate<int64_t>(-price.GetAmount(count)));
  return true;
}

bool DataLong::Reward(const IPrice* price, int64_t, bool validated) {
  Increment(Truncate<int64_t>(Require(price).GetAmount(1)), validated);
  return true;
}

// What was collected is kept in full, even past the limit.
void DataLong::ValidateReward() {
  // The waiting sum is emptied in the same step, so a second call adds 0.
  _value = AddSaturating(_value, std::exchange(_notValidatedReward, 0));
  Send();
}

DictionaryPtr DataLong::Serialize() const {
  auto data = Data::Serialize();
  data->Set("value", _value);
  data->Set("clearVersion", ClearVersion());
  return data;
}

void DataLong::Deserialize(const DictionaryPtr& data) {
  Data::Deserialize(data);
  _value = Stored::Whole(data, "value");
  SetClearVersion(Stored::Text(data, "clearVersion"));
  _notValidatedReward = 0;

  const auto definition = Reference();
  if (!definition) return;
  const std::string& version = definition->ClearVersion();
  if (version.empty() || version == ClearVersion()) return;
  // The version is set before Reset sends, so a save made in response already carries it and the
  // value is cleared once per version.
  SetClearVersion(version);
  Reset();
}

}  // namespace vantor
