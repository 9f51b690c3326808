#include "road/vehicles/configs/chaser_movement_config.h"

#include "engine/content/content.h"

namespace vantor {

void ChaserMovementConfig::Describe(Fields& fields) {
  fields("SpeedAcceleration", _speedAcceleration);
  fields("SpeedReduction", _speedReduction);
  fields("MinChasingDistance", _minChasingDistance);
  fields("MaxChasingDistance", _maxChasingDistance);
  fields("MaxChasingTargetSpeedMultiplier", _maxChasingTargetSpeedMultiplier);
  fields("DefaultRigidbodyDrag", _defaultRigidbodyDrag);
  fields("DefaultRigidbodyAngularDragDrag", _defaultRigidbodyAngularDragDrag);
  fields("MinRigidbodyMass", _minRigidbodyMass);
  fields("MaxRigidbodyMass", _maxRigidbodyMass);
}

}  // namespace vantor
