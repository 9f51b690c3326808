#include "data/events/parameter_value.h"

#include "data/stored.h"
#include "engine/content/content.h"

namespace vantor {

void ParameterValue::Describe(Fields& fields) {
  fields("key", _key);
  fields("value", _value);
}

DictionaryPtr ParameterValue::Serialize() const {
  return MakeDictionary({{"key", _key}, {"value", _value}});
}

void ParameterValue::Deserialize(const DictionaryPtr& dictionary) {
  _key = Stored::Text(dictionary, "key");
  _value = Stored::Real(dictionary, "value");
}

}  // namespace vantor
