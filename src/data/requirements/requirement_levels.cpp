#include "data/requirements/requirement_levels.h"

#include "data/stored.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "foundations/localization/translate.h"

namespace vantor {

VANTOR_CONTENT_TYPE(RequirementUnitLevel);
VANTOR_CONTENT_TYPE(RequirementUnitLevelEqual);
VANTOR_CONTENT_TYPE(RequirementUserLevel);

void UnitCountCondition::Describe(Fields& fields) {
  fields("unitLevel", unitLevel);
  fields("unitCount", unitCount);
  fields("exactly", exactly);
  fields("forAllTime", forAllTime);
}

void RequirementUnitLevel::Describe(Fields& fields) {
  Requirement::Describe(fields);
  fields("unitLevel", _unitLevel);
  fields("unitCount", _unitCount);
  fields("useUnitCount", _useUnitCount);
  fields("conditions", _conditions);
}

DictionaryPtr RequirementUnitLevel::Serialize() const {
  auto dictionary = Requirement::Serialize();
  dictionary->Set("unitLevel", _unitLevel);
  dictionary->Set("unitCount", _unitCount);
  dictionary->Set("useUnitCount", _useUnitCount);
  return dictionary;
}

void RequirementUnitLevel::Deserialize(const DictionaryPtr& dictionary) {
  Requirement::Deserialize(dictionary);
  _unitLevel = Stored::Whole(dictionary, "unitLevel");
  _unitCount = Stored::Whole(dictionary, "unitCount");
  _useUnitCount = Stored::Flag(dictionary, "useUnitCount");
}

void RequirementUserLevel::Describe(Fields& fields) {
  Requirement::Describe(fields);
  fields("level", _level);
}

DictionaryPtr RequirementUserLevel::Serialize() const {
  auto dictionary = Requirement::Serialize();
  dictionary->Set("level", _level);
  return dictionary;
}

void RequirementUserLevel::Deserialize(const DictionaryPtr& dictionary) {
  Requirement::Deserialize(dictionary);
  _level = Stored::Whole(dictionary, "level");
}

std::string RequirementUserLevel::Text() const {
  return Format(ExtensionMethods::Translate("label_require"), _level + 1);
}

}  // namespace vantor
