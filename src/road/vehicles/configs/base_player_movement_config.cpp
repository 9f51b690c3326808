/*
 * Ties each tuning value that the player's cars share to its name in the content. Distances, times
 * and speedometer factors get a floor of zero.
 */
#include "road/vehicles/configs/base_player_movement_config.h"

#include "engine/content/content.h"

namespace vantor {

void BasePlayerMovementConfig::Describe(Fields& fields) {
  // Must not be negative: the player's mover clamps the roll between minus this value and the
  // value itself.
  fields("MaxVerticalAngle", _maxVerticalAngle);
  fields("SpeedometerGroundSpeedMultiplier", _speedometerGroundSpeedMultiplier, AtLeast(0));
  fields("SpeedometerFlightSpeedMultiplier", _speedometerFlightSpeedMultiplier, AtLeast(0));
  fields("MinFlightDurationToSimulateLanding", _minFlightDurationToSimulateLanding, AtLeast(0));
  fields("GroundRaycastPositionOffset", _groundRaycastPositionOffset);
  fields("GroundRaycastDistance", _groundRaycastDistance, AtLeast(0));
}

}  // namespace vantor
