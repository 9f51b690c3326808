/*
 * Ties the pursuers' shared tuning to its names in the content. Every value but one gets a floor
 * of zero, and nothing here checks that a minimum stays below its maximum.
 */
#include "road/vehicles/configs/chaser_movement_config.h"

#include "engine/content/content.h"

namespace vantor {

void ChaserMovementConfig::Describe(Fields& fields) {
  fields("SpeedAcceleration", _speedAcceleration, AtLeast(0));
  // Has no floor because it is added to the speed, so slowing down takes a negative value.
  fields("SpeedReduction", _speedReduction);
  fields("MinChasingDistance", _minChasingDistance, AtLeast(0));
  fields("MaxChasingDistance", _maxChasingDistance, AtLeast(0));
  fields("MaxChasingTargetSpeedMultiplier", _maxChasingTargetSpeedMultiplier, AtLeast(0));
  fields("DefaultRigidbodyDrag", _defaultRigidbodyDrag, AtLeast(0));
  fields("DefaultRigidbodyAngularDragDrag", _defaultRigidbodyAngularDragDrag, AtLeast(0));
  fields("MinRigidbodyMass", _minRigidbodyMass, AtLeast(0));
  fields("MaxRigidbodyMass", _maxRigidbodyMass, AtLeast(0));
}

}  // namespace vantor
