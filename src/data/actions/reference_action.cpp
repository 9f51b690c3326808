/*
 * Registers the action definitions as content and describes their fields, base class first.
 */
#include "data/actions/reference_action.h"

namespace vantor {

VANTOR_CONTENT_TYPE(ReferenceAction);
VANTOR_CONTENT_TYPE(ReferenceActionADS);
VANTOR_CONTENT_TYPE(ReferenceActionsADS);

void ReferenceActionBase::Describe(Fields& fields) {
  Reference::Describe(fields);
  fields("reward", _reward);
}

void ReferenceAction::Describe(Fields& fields) {
  ReferenceActionBase::Describe(fields);
  // The same key as in the ad action, but here it holds a resource price.
  fields("price", _price);
}

void ReferenceActionADS::Describe(Fields& fields) {
  ReferenceActionBase::Describe(fields);
  fields("price", _price);
}

}  // namespace vantor
