#pragma once

#include "engine/content/authored.h"
#include "engine/core/math.h"

namespace vantor {

// The tuning that all of the player's cars share.
class BasePlayerMovementConfig : public Asset {
 public:
  // The largest roll to either side, in degrees.
  float MaxVerticalAngle() const { return _maxVerticalAngle; }
  void SetMaxVerticalAngle(float value) { _maxVerticalAngle = value; }

  // From the speed to what the speedometer shows.
  float SpeedometerGroundSpeedMultiplier() const { return _speedometerGroundSpeedMultiplier; }
  void SetSpeedometerGroundSpeedMultiplier(float value) {
    _speedometerGroundSpeedMultiplier = value;
  }
  float SpeedometerFlightSpeedMultiplier() const { return _speedometerFlightSpeedMultiplier; }
  void SetSpeedometerFlightSpeedMultiplier(float value) {
    _speedometerFlightSpeedMultiplier = value;
  }

  // Seconds in the air after which touching down is a landing.
  float MinFlightDurationToSimulateLanding() const { return _minFlightDurationToSimulateLanding; }
  void SetMinFlightDurationToSimulateLanding(float value) {
    _minFlightDurationToSimulateLanding = value;
  }

  // The ray that looks for ground when no wheel touches it.
  Vec3 GroundRaycastPositionOffset() const { return _groundRaycastPositionOffset; }
  void SetGroundRaycastPositionOffset(Vec3 value) { _groundRaycastPositionOffset = value; }
  float GroundRaycastDistance() const { return _groundRaycastDistance; }
  void SetGroundRaycastDistance(float value) { _groundRaycastDistance = value; }

  void Describe(Fields& fields) override;

 private:
  float _maxVerticalAngle = 0;
  float _speedometerGroundSpeedMultiplier = 0;
  float _speedometerFlightSpeedMultiplier = 0;
  float _minFlightDurationToSimulateLanding = 0;
  Vec3 _groundRaycastPositionOffset;
  float _groundRaycastDistance = 0;
};

}  // namespace vantor
