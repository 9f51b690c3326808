#include "road/vehicles/configs/vehicle_config.h"

#include "engine/content/content.h"

namespace vantor {

void VehicleConfig::Describe(Fields& fields) {
  fields("DownRaycastDistance", _downRaycastDistance);
  fields("DownRaycastPositionOffset", _downRaycastPositionOffset);
  fields("ForwardRaycastDistance", _forwardRaycastDistance);
  fields("ForwardRaycastPositionOffset", _forwardRaycastPositionOffset);
  fields("DefaultTiltAngle", _defaultTiltAngle);
  fields("TiltAngleCorrectionBeforeLanding", _tiltAngleCorrectionBeforeLanding);
  fields("TiltRotationSpeed", _tiltRotationSpeed);
  fields("MinSpeedForTiltAngleCorrection", _minSpeedForTiltAngleCorrection);
  fields("AngularRotationSpeed", _angularRotationSpeed);
  fields("AngularRotationGroundSpeedMultiplier", _angularRotationGroundSpeedMultiplier);
  fields("AngularRotationFlightSpeedMultiplier", _angularRotationFlightSpeedMultiplier);
  fields("AngularDownforceSpeed", _angularDownforceSpeed);
  fields("AngularDownforceMultiplier", _angularDownforceMultiplier);
}

}  // namespace vantor
