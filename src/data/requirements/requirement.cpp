#include "data/requirements/requirement.h"

#include "data/stored.h"
#include "engine/content/content.h"

namespace vantor {

void Requirement::Describe(Fields& fields) {
  ReferenceIcon::Describe(fields);
  fields("description", _description);
}

DictionaryPtr Requirement::Serialize() const {
  auto dictionary = ReferenceIcon::Serialize();
  dictionary->Set("requirementType", RequirementType());
  dictionary->Set("type", Stored::NumberOf(ReferenceType::Requirement));
  return dictionary;
}

}  // namespace vantor
