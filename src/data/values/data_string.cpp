/*
 * Holds one text that starts from its definition's default, is replaced by a load, and sends a
 * change on every Set, even when the text is the same.
 */
#include "data/values/data_string.h"

#include "data/stored.h"
#include "engine/core/text.h"
#include "foundations/extensions/date_time_extensions.h"

namespace vantor {

DataString::DataString(std::shared_ptr<IReference> reference) : Data(std::move(reference)) {
  if (const auto definition = Reference()) _value = definition->DefaultValue();
  // The stamped name no longer equals the definition's default, so IsDefault answers false for it.
  if (_value == "Player") _value += "_" + RealToText(DateTimeExtensions::CurrentTime());
}

void DataString::Set(std::string value) {
  _value = std::move(value);
  Send();
}

bool DataString::IsDefault() const {
  return _value.empty() || _value == Require(Reference()).DefaultValue();
}

DictionaryPtr DataString::Serialize() const {
  auto data = Data::Serialize();
  data->Set("value", _value);
  return data;
}

void DataString::Deserialize(const DictionaryPtr& data) {
  Data::Deserialize(data);
  _value = Stored::Text(data, "value");
}

}  // namespace vantor
