#pragma once

#include "engine/content/authored.h"
#include "engine/core/math.h"

namespace vantor {

// How one of the player's cars tilts and steers. Angles are degrees.
class VehicleConfig : public Asset {
 public:
  // The two rays that find the road, from between the front wheels, along the world's axes.
  float DownRaycastDistance() const { return _downRaycastDistance; }
  void SetDownRaycastDistance(float value) { _downRaycastDistance = value; }
  Vec3 DownRaycastPositionOffset() const { return _downRaycastPositionOffset; }
  void SetDownRaycastPositionOffset(Vec3 value) { _downRaycastPositionOffset = value; }
  float ForwardRaycastDistance() const { return _forwardRaycastDistance; }
  void SetForwardRaycastDistance(float value) { _forwardRaycastDistance = value; }
  Vec3 ForwardRaycastPositionOffset() const { return _forwardRaycastPositionOffset; }
  void SetForwardRaycastPositionOffset(Vec3 value) { _forwardRaycastPositionOffset = value; }

  // The pitch with no road in reach, and what a long flight adds to the road's.
  float DefaultTiltAngle() const { return _defaultTiltAngle; }
  void SetDefaultTiltAngle(float value) { _defaultTiltAngle = value; }
  float TiltAngleCorrectionBeforeLanding() const { return _tiltAngleCorrectionBeforeLanding; }
  void SetTiltAngleCorrectionBeforeLanding(float value) {
    _tiltAngleCorrectionBeforeLanding = value;
  }

  // The share of the way to that pitch that is covered each second.
  float TiltRotationSpeed() const { return _tiltRotationSpeed; }
  void SetTiltRotationSpeed(float value) { _tiltRotationSpeed = value; }

  // Up to this speed the car neither tilts nor turns.
  float MinSpeedForTiltAngleCorrection() const { return _minSpeedForTiltAngleCorrection; }
  void SetMinSpeedForTiltAngleCorrection(float value) { _minSpeedForTiltAngleCorrection = value; }

  // Turn a second, for each degree off course and each unit of speed.
  float AngularRotationSpeed() const { return _angularRotationSpeed; }
  void SetAngularRotationSpeed(float value) { _angularRotationSpeed = value; }
  float AngularRotationGroundSpeedMultiplier() const {
    return _angularRotationGroundSpeedMultiplier;
  }
  void SetAngularRotationGroundSpeedMultiplier(float value) {
    _angularRotationGroundSpeedMultiplier = value;
  }
  float AngularRotationFlightSpeedMultiplier() const {
    return _angularRotationFlightSpeedMultiplier;
  }
  void SetAngularRotationFlightSpeedMultiplier(float value) {
    _angularRotationFlightSpeedMultiplier = value;
  }

  // How quickly, and by how much for each degree of roll, a rolled car is pushed nose-down.
  float AngularDownforceSpeed() const { return _angularDownforceSpeed; }
  void SetAngularDownforceSpeed(float value) { _angularDownforceSpeed = value; }
  float AngularDownforceMultiplier() const { return _angularDownforceMultiplier; }
  void SetAngularDownforceMultiplier(float value) { _angularDownforceMultiplier = value; }

  void Describe(Fields& fields) override;

 private:
  float _downRaycastDistance = 0;
  Vec3 _downRaycastPositionOffset;
  float _forwardRaycastDistance = 0;
  Vec3 _forwardRaycastPositionOffset;
  float _defaultTiltAngle = 0;
  float _tiltAngleCorrectionBeforeLanding = 0;
  float _tiltRotationSpeed = 0;
  float _minSpeedForTiltAngleCorrection = 0;
  float _angularRotationSpeed = 0;
  float _angularRotationGroundSpeedMultiplier = 0;
  float _angularRotationFlightSpeedMultiplier = 0;
  float _angularDownforceSpeed = 0;
  float _angularDownforceMultiplier = 0;
};

}  // namespace vantor
