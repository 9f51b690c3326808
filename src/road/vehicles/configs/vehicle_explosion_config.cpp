/*
 * Ties the five numbers of the wrapped explosion to their content names, without limits on any of
 * them.
 */
#include "road/vehicles/configs/vehicle_explosion_config.h"

#include "engine/content/content.h"

namespace vantor {

void VehicleExplosionConfig::Describe(Fields& fields) {
  fields("force", _explosion.force);
  fields("torqueForce", _explosion.torqueForce);
  fields("radius", _explosion.radius);
  fields("angularDrag", _explosion.angularDrag);
  fields("drag", _explosion.drag);
}

}  // namespace vantor
