#include "data/features/reference_feature.h"

namespace vantor {

void ReferenceFeatureLong::Describe(Fields& fields) {
  ReferenceFeature::Describe(fields);
  fields("dataLong", _dataLong);
  fields("target", _target);
}

}  // namespace vantor
