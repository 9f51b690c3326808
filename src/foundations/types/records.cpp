/*
 * Maps the fields of small content records to their keys and picks the damage multiplier for a
 * collider.
 */
#include "foundations/types/records.h"

#include "engine/content/content.h"
#include "engine/physics/collider.h"

namespace vantor {

void IdPlatform::Describe(Fields& fields) {
  fields("name", Name);
  fields("platform", Platform);
  fields("id", Id);
}

void TeamSettings::Describe(Fields& fields) {
  fields("id", Id);
  fields("count", Count);
}

void VibroPattern::Describe(Fields& fields) {
  fields("length", Length);
  fields("pause", Pause);
}

void WarningMsg::Describe(Fields& fields) {
  fields("header", Header);
  fields("message", Message);
  fields("buttonMessage", ButtonMessage);
  fields("icon", Icon);
  fields("showTime", ShowTime);
}

// The type is qualified because the member Collider hides the class name in this scope. With a
// Multiplier of 2, the record's own collider gives 2 and another gives 1, which leaves a product
// unchanged.
float ColliderDependence::GetMultiplier(const Ref<vantor::Collider>& collider) const {
  return collider == Collider ? Multiplier : 1;
}

void ColliderDependence::Describe(Fields& fields) {
  fields("name", Name);
  fields("collider", Collider);
  fields("multiplier", Multiplier);
  fields("type", Type);
}

}  // namespace vantor
