/*
 * Exposes a surface's friction and bounciness as named fields for authoring.
 */
#include "engine/physics/physics_material.h"

#include "engine/content/content.h"

namespace vantor {

void PhysicsMaterial::Describe(Fields& fields) {
  fields("friction", _friction);
  fields("bounciness", _bounciness);
}

}  // namespace vantor
