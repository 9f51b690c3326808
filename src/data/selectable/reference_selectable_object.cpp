#include "data/selectable/reference_selectable_object.h"

#include "data/stored.h"
#include "engine/content/content.h"

namespace vantor {

void ReferenceSelectableObject::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("isDefault", _isDefault);
}

DictionaryPtr ReferenceSelectableObject::Serialize() const {
  auto dictionary = Reference::Serialize();
  dictionary->Set("isDefault", _isDefault);
  return dictionary;
}

void ReferenceSelectableObject::Deserialize(const DictionaryPtr& dictionary) {
  Reference::Deserialize(dictionary);
  _isDefault = Stored::Flag(dictionary, "isDefault");
}

}  // namespace vantor
