/*
 * Adds the description to the fields inherited from the icon base.
 */
#include "data/requirements/requirement.h"

#include "engine/content/content.h"

namespace vantor {

void Requirement::Describe(Fields& fields) {
  ReferenceIcon::Describe(fields);
  fields("description", _description);
}

}  // namespace vantor
