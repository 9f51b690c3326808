#include "data/cars/reference_grade.h"

#include "data/stored.h"
#include "engine/core/text.h"
#include "foundations/localization/translate.h"

namespace vantor {

void ReferenceGrade::Describe(Fields& fields) {
  ReferenceTimeComplete::Describe(fields);
  fields("level", _level);
  fields("settings", _settings);
  fields("description", _description);
}

DictionaryPtr ReferenceGrade::Serialize() const {
  auto dictionary = ReferenceTimeComplete::Serialize();
  dictionary->Set("grade", _level);
  dictionary->Set("description", _description);
  dictionary->Set("settings", SerializeOrNull(_settings));
  return dictionary;
}

void ReferenceGrade::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceTimeComplete::Deserialize(dictionary);
  _level = Stored::Whole(dictionary, "grade");
  _description = Stored::Text(dictionary, "description");
  DeserializeInto(_settings, Stored::Nested(dictionary, "settings"));
  SetIcon("UI/Icons/PermanentBonuses/" + Id() + ".icon");
}

std::string ReferenceGrade::Name() const {
  return Format(ExtensionMethods::Translate(StoredName()), _level);
}

std::string ReferenceGrade::Description() const {
  const auto& stats = Require(_settings).List();
  const std::string percent = stats.empty() ? "0" : stats.front()->ToPercent();
  return Format(ExtensionMethods::Translate(_description), percent);
}

void ReferenceUnitGradeVantor::Describe(Fields& fields) {
  ReferenceGrade::Describe(fields);
  fields("cards", _cards);
}

DictionaryPtr ReferenceUnitGradeVantor::Serialize() const {
  auto dictionary = ReferenceGrade::Serialize();
  dictionary->Set("cards", _cards);
  return dictionary;
}

void ReferenceUnitGradeVantor::Deserialize(const DictionaryPtr& dictionary) {
  ReferenceGrade::Deserialize(dictionary);
  _cards = Stored::Whole(dictionary, "cards");
}

void ReferenceUnitGradeVantor::CopyClampers() {
  for (const auto& stat : Require(Settings()).List()) stat->CopyClamper();
}

std::map<int64_t, std::shared_ptr<ReferenceBonusGrade>> ReferenceBonusGrades::ItemsByLevel() const {
  std::map<int64_t, std::shared_ptr<ReferenceBonusGrade>> byLevel;
  for (const auto& grade : List()) byLevel[grade->Level()] = grade;
  return byLevel;
}

}  // namespace vantor
