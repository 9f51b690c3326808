#include "data/values/reference_values.h"

#include "data/stored.h"

namespace vantor {

void ReferenceBool::Describe(Fields& fields) {
  ReferenceBase::Describe(fields);
  fields("defaultValue", _defaultValue);
}

DictionaryPtr ReferenceBool::Serialize() const {
  auto dictionary = ReferenceBase::Serialize();
  dictionary->Set("defaultValue", _defaultValue);
  return dictionary;
}

void ReferenceBool::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceBase::Deserialize(dictionary);
  _defaultValue = Stored::Flag(dictionary, "defaultValue");
}

void ReferenceLong::Describe(Fields& fields) {
  ReferenceName::Describe(fields);
  fields("defaultValue", _defaultValue);
  fields("description", _description);
  fields("maxValue", _maxValue);
}

DictionaryPtr ReferenceLong::Serialize() const {
  auto dictionary = ReferenceName::Serialize();
  dictionary->Set("defaultValue", _defaultValue);
  return dictionary;
}

void ReferenceLong::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceName::Deserialize(dictionary);
  _defaultValue = Stored::Whole(dictionary, "defaultValue");
}

void ReferenceString::Describe(Fields& fields) {
  ReferenceBase::Describe(fields);
  fields("defaultValue", _defaultValue);
}

DictionaryPtr ReferenceString::Serialize() const {
  auto dictionary = ReferenceBase::Serialize();
  dictionary->Set("defaultValue", _defaultValue);
  return dictionary;
}

void ReferenceString::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceBase::Deserialize(dictionary);
  _defaultValue = Stored::Text(dictionary, "defaultValue");
}

}  // namespace vantor
