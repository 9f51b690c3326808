/*
 * Keeps one flag, which starts at its definition's default and is saved with the record.
 */
#include "data/values/data_bool.h"

#include "data/stored.h"

namespace vantor {

DataBool::DataBool(std::shared_ptr<IReference> reference) : Data(std::move(reference)) {
  if (const auto definition = Reference()) _value = definition->DefaultValue();
}

void DataBool::Set(bool value) {
  _value = value;
  Send();
}

DictionaryPtr DataBool::Serialize() const {
  auto data = Data::Serialize();
  data->Set("value", _value);
  return data;
}

void DataBool::Deserialize(const DictionaryPtr& data) {
  Data::Deserialize(data);
  // A form that lacks the key gives false, not the definition's default.
  _value = Stored::Flag(data, "value");
}

}  // namespace vantor
