/*
 * Loads upgrade steps and turns their stored text keys into display text. Name and Description
 * translate a key and fill in a value, while the subclasses add a card cost or an index by level.
 */
#include "data/cars/reference_grade.h"

#include "engine/core/text.h"
#include "foundations/localization/translate.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceGrade);
VANTOR_CONTENT_TYPE(ReferenceUnitGradeVantor);
VANTOR_CONTENT_TYPE(ReferenceBonusGrade);

void ReferenceGrade::Describe(Fields& fields) {
  ReferenceTimeComplete::Describe(fields);
  fields("level", _level);
  fields("settings", _settings);
  fields("description", _description);
}

std::string ReferenceGrade::Name() const {
  return Format(ExtensionMethods::Translate(StoredName()), _level);
}

std::string ReferenceGrade::Description() const {
  // Only the first stat reaches the text, so the order of the stats matters; a grade without stats
  // shows "0".
  const auto& stats = Require(_settings).List();
  const std::string percent = stats.empty() ? "0" : stats.front()->ToPercent();
  return Format(ExtensionMethods::Translate(_description), percent);
}

void ReferenceUnitGradeVantor::Describe(Fields& fields) {
  ReferenceGrade::Describe(fields);
  fields("cards", _cards);
}

void ReferenceUnitGradeVantor::CopyClampers() {
  for (const auto& stat : Require(Settings()).List()) stat->CopyClamper();
}

std::map<int64_t, std::shared_ptr<ReferenceBonusGrade>> ReferenceBonusGrades::ItemsByLevel() const {
  std::map<int64_t, std::shared_ptr<ReferenceBonusGrade>> byLevel;
  // Levels are taken as they stand, so the map may have gaps and need not start at 0.
  for (const auto& grade : List()) byLevel[grade->Level()] = grade;
  return byLevel;
}

}  // namespace vantor
