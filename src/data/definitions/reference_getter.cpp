/*
 * Binds a getter's kind and id to the content keys referenceType and referenceId.
 */
#include "data/definitions/reference_getter.h"

#include "engine/content/content.h"

namespace vantor {

void ReferenceGetter::Describe(Fields& fields) {
  fields("referenceType", _referenceType);
  fields("referenceId", _referenceId);
}

}  // namespace vantor
