#include "data/spare/minor_definitions.h"

#include "data/stored.h"
#include "engine/core/text.h"

namespace vantor {

void ReferenceUpgrade::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("settings", _settings);
}

DictionaryPtr ReferenceUpgrade::Serialize() const {
  DictionaryPtr dictionary = Reference::Serialize();
  dictionary->Set("settings", _settings ? _settings->Serialize() : vantor::Settings().Serialize());
  return dictionary;
}

void CaseItemGenerationSettings::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("level", _level);
  fields("weight", _weight);
}

DictionaryPtr CaseItemGenerationSettings::Serialize() const {
  DictionaryPtr dictionary = Reference::Serialize();
  dictionary->Set("level", _level);
  dictionary->Set("weight", _weight);
  return dictionary;
}

void CaseItemGenerationSettings::Deserialize(const DictionaryPtr& dictionary) {
  Reference::Deserialize(dictionary);
  _level = Stored::Whole(dictionary, "level");
  _weight = Stored::Whole(dictionary, "weight");
  SetId(Format("Unit {0} = {1}", _level, _weight));
  SetName(Id());
}

void ReferenceDepartment::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("departmentType", _departmentType);
  fields("settings", _settings);
  fields("upgrades", _upgrades);
  fields("roomReference", _roomReference);
}

}  // namespace vantor
