/*
 * Registers the flag, number and text definitions with their tables, and names the content fields
 * of each definition after those of its base.
 */
#include "data/values/reference_values.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceBool);
VANTOR_CONTENT_TYPE(ReferenceLong);
VANTOR_CONTENT_TYPE(ReferenceString);
VANTOR_CONTENT_TYPE(ReferenceBools);
VANTOR_CONTENT_TYPE(ReferenceLongs);
VANTOR_CONTENT_TYPE(ReferenceStrings);

void ReferenceBool::Describe(Fields& fields) {
  ReferenceBase::Describe(fields);
  fields("defaultValue", _defaultValue);
}

// Builds on ReferenceName, where the flag and the text build on ReferenceBase, so the base call
// differs here.
void ReferenceLong::Describe(Fields& fields) {
  ReferenceName::Describe(fields);
  fields("defaultValue", _defaultValue);
  fields("description", _description);
  fields("maxValue", _maxValue);
}

void ReferenceString::Describe(Fields& fields) {
  ReferenceBase::Describe(fields);
  fields("defaultValue", _defaultValue);
}

}  // namespace vantor
