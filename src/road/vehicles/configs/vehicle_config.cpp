/*
 * Ties one car's tilt and steering values to their names in the content. Ray lengths and rates get
 * a floor of zero, while offsets, angles and multipliers may take either sign.
 */
#include "road/vehicles/configs/vehicle_config.h"

#include "engine/content/content.h"

namespace vantor {

void VehicleConfig::Describe(Fields& fields) {
  fields("DownRaycastDistance", _downRaycastDistance, AtLeast(0));
  fields("DownRaycastPositionOffset", _downRaycastPositionOffset);
  fields("ForwardRaycastDistance", _forwardRaycastDistance, AtLeast(0));
  fields("ForwardRaycastPositionOffset", _forwardRaycastPositionOffset);
  fields("DefaultTiltAngle", _defaultTiltAngle);
  fields("TiltAngleCorrectionBeforeLanding", _tiltAngleCorrectionBeforeLanding);
  // The mover multiplies this by the step's seconds to get a fraction of the way: 5 with a step of
  // 0.02 s covers 0.1 of the remaining tilt.
  fields("TiltRotationSpeed", _tiltRotationSpeed, AtLeast(0));
  fields("MinSpeedForTiltAngleCorrection", _minSpeedForTiltAngleCorrection, AtLeast(0));
  fields("AngularRotationSpeed", _angularRotationSpeed, AtLeast(0));
  fields("AngularRotationGroundSpeedMultiplier", _angularRotationGroundSpeedMultiplier);
  fields("AngularRotationFlightSpeedMultiplier", _angularRotationFlightSpeedMultiplier);
  fields("AngularDownforceSpeed", _angularDownforceSpeed, AtLeast(0));
  fields("AngularDownforceMultiplier", _angularDownforceMultiplier);
}

}  // namespace vantor
