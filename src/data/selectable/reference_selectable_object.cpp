/*
 * Adds to a plain definition the flag that marks it as the default choice.
 */
#include "data/selectable/reference_selectable_object.h"

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceSelectableObject);

void ReferenceSelectableObject::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("isDefault", _isDefault);
}

}  // namespace vantor
