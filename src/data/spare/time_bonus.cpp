/*
 * Keeps a boost as a single end time, from which the time left and the strength of its stats are
 * worked out on demand. Activation, whether through a payment or a reward, moves that end time
 * forward. The lengths and strengths come from the definition's stat block through Stat, and only
 * the end time is added to the saved form.
 */
#include "data/spare/time_bonus.h"

#include <algorithm>

#include "data/stored.h"
#include "foundations/extensions/date_time_extensions.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceTimeBonusClass);
VANTOR_CONTENT_TYPE(ReferenceTimeBonus);

void ReferenceTimeBonus::Describe(Fields& fields) {
  ReferenceBonus::Describe(fields);
  fields("price", _price);
  fields("adsPrice", _adsPrice);
  fields("settings", _settings);
}

void ReferenceTimeBonusClass::Describe(Fields& fields) {
  ReferenceTimeBonus::Describe(fields);
  fields("bonusClass", _bonusClass);
}

const std::shared_ptr<Clamper>& DataTimeBonus::Left() const {
  if (!_left) _left = std::make_shared<Clamper>(0.0f, 0.0f, Stat(SettingName::Duration)->Max());
  // One clamper is kept and refreshed, so a pointer held from an earlier call shows the new time
  // too.
  _left->SetCurrent(static_cast<float>(_endTS - ExtensionMethods::CurrentTime()));
  return _left;
}

float DataTimeBonus::GetBonus(SettingName name) const {
  return Left()->Current() < 0 ? 0 : Stat(name)->Current();
}

bool DataTimeBonus::Activate() {
  const double now = ExtensionMethods::CurrentTime();
  const auto duration = Stat(SettingName::Duration);
  // With a duration of 60 and a maximum of 180, a bonus with 150 left ends 180 from now, not 210.
  // One that has ended counts from now and gets 60.
  _endTS = std::min(std::max(_endTS, now) + duration->Current(), now + duration->Max());
  Send();
  return true;
}

void DataTimeBonus::OnPay(bool result) {
  // Activates first, so that the callback finds the new end time; a failed payment changes nothing
  // but is still passed on.
  if (result) Activate();
  if (_callback) _callback(result);
}

bool DataTimeBonus::Reward(const IPrice* price, int64_t, bool) {
  Activate();
  return Data::Reward(price, 1, true);
}

DictionaryPtr DataTimeBonus::Serialize() const {
  DictionaryPtr data = Data::Serialize();
  data->Set("endTS", _endTS);
  return data;
}

void DataTimeBonus::Load(const DictionaryPtr& data) {
  Data::Load(data);
  _endTS = Stored::Real(data, "endTS");
}

std::shared_ptr<Clamper> DataTimeBonus::Stat(SettingName name) const {
  return Require(Require(Reference()).Settings()).Get(name);
}

}  // namespace vantor
