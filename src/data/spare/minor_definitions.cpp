/*
 * Field lists of a few small definitions, one of which also names itself from its fields.
 */
#include "data/spare/minor_definitions.h"

#include "engine/core/text.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceUpgrade);
VANTOR_CONTENT_TYPE(CaseItemGenerationSettings);
VANTOR_CONTENT_TYPE(ReferenceDepartment);
VANTOR_CONTENT_TYPE(ReferenceWorker);
VANTOR_CONTENT_TYPE(ReferenceRoom);

void ReferenceUpgrade::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("settings", _settings);
}

void CaseItemGenerationSettings::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("level", _level);
  fields("weight", _weight);
}

// Needs the fields to be read first: level 2 with weight 5 becomes "Unit 2 = 5". An id from the
// data is overwritten, and entries alike in both values share one id.
void CaseItemGenerationSettings::AfterLoad() {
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
