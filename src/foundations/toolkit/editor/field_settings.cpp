/*
 * Ties the members of FieldSettings to the text names under which the content layer knows them.
 */
#include "foundations/toolkit/editor/field_settings.h"

#include "engine/content/content.h"

namespace vantor {

void FieldSettings::Describe(Fields& fields) {
  fields("field", _field);
  fields("size", _size);
  fields("hint", _hint);
  fields("fullInfo", _fullInfo);
  fields("fieldType", _fieldType);
  fields("subWindow", _subWindow);
  fields("style", _style);
  fields("filters", _filters);
}

}  // namespace vantor
