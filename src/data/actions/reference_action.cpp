#include "data/actions/reference_action.h"

#include "data/stored.h"

namespace vantor {

void ReferenceActionBase::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("reward", _reward);
}

DictionaryPtr ReferenceActionBase::Serialize() const {
  auto dictionary = Reference::Serialize();
  dictionary->Set("reward", SerializeOrNull(_reward));
  return dictionary;
}

void ReferenceActionBase::Deserialize(const DictionaryPtr& dictionary) {
  Reference::Deserialize(dictionary);
  _reward = FromDictionary<ReferenceRewardUniversal>(Stored::Nested(dictionary, "reward"));
}

void ReferenceAction::Describe(Fields& fields) {
  ReferenceActionBase::Describe(fields);
  fields("price", _price);
}

DictionaryPtr ReferenceAction::Serialize() const {
  auto dictionary = ReferenceActionBase::Serialize();
  dictionary->Set("price", SerializeOrNull(_price));
  return dictionary;
}

void ReferenceAction::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceActionBase::Deserialize(dictionary);
  DeserializeInto(_price, Stored::Nested(dictionary, "price"));
}

void ReferenceActionADS::Describe(Fields& fields) {
  ReferenceActionBase::Describe(fields);
  fields("price", _price);
}

}  // namespace vantor
