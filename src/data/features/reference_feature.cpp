/*
 * Makes both feature classes content types and adds the counter link and target to the inherited
 * fields.
 */
#include "data/features/reference_feature.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceFeature);
VANTOR_CONTENT_TYPE(ReferenceFeatureLong);

void ReferenceFeatureLong::Describe(Fields& fields) {
  ReferenceFeature::Describe(fields);
  fields("dataLong", _dataLong);
  fields("target", _target);
}

}  // namespace vantor
