/*
 * Describes the content fields of the level requirements and builds the text of the user level
 * one. RequirementUnitLevelEqual has no Describe of its own, so it takes the same fields as its
 * base.
 */
#include "data/requirements/requirement_levels.h"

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

void RequirementUserLevel::Describe(Fields& fields) {
  Requirement::Describe(fields);
  fields("level", _level);
}

std::string RequirementUserLevel::Text() const {
  // The stored level is shown one higher: the default of 1 appears as 2.
  return Format(ExtensionMethods::Translate("label_require"), _level + 1);
}

}  // namespace vantor
