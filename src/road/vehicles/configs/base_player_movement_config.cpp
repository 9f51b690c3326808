#include "road/vehicles/configs/base_player_movement_config.h"

#include "engine/content/content.h"

namespace vantor {

void BasePlayerMovementConfig::Describe(Fields& fields) {
  fields("MaxVerticalAngle", _maxVerticalAngle);
  fields("SpeedometerGroundSpeedMultiplier", _speedometerGroundSpeedMultiplier);
  fields("SpeedometerFlightSpeedMultiplier", _speedometerFlightSpeedMultiplier);
  fields("MinFlightDurationToSimulateLanding", _minFlightDurationToSimulateLanding);
  fields("GroundRaycastPositionOffset", _groundRaycastPositionOffset);
  fields("GroundRaycastDistance", _groundRaycastDistance);
}

}  // namespace vantor
