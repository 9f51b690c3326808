#pragma once

#include "engine/content/authored.h"

namespace vantor {

// The tuning that all pursuers share.
class ChaserMovementConfig : public Asset {
 public:
  // Added to the speed each frame, when too far from the player and when near enough.
  float SpeedAcceleration() const { return _speedAcceleration; }
  void SetSpeedAcceleration(float value) { _speedAcceleration = value; }
  float SpeedReduction() const { return _speedReduction; }
  void SetSpeedReduction(float value) { _speedReduction = value; }

  // The range that the following distance is drawn from.
  float MinChasingDistance() const { return _minChasingDistance; }
  void SetMinChasingDistance(float value) { _minChasingDistance = value; }
  float MaxChasingDistance() const { return _maxChasingDistance; }
  void SetMaxChasingDistance(float value) { _maxChasingDistance = value; }

  // The lowest speed, as a share of the player's top speed.
  float MaxChasingTargetSpeedMultiplier() const { return _maxChasingTargetSpeedMultiplier; }
  void SetMaxChasingTargetSpeedMultiplier(float value) { _maxChasingTargetSpeedMultiplier = value; }

  // While driving.
  float DefaultRigidbodyDrag() const { return _defaultRigidbodyDrag; }
  void SetDefaultRigidbodyDrag(float value) { _defaultRigidbodyDrag = value; }
  float DefaultRigidbodyAngularDragDrag() const { return _defaultRigidbodyAngularDragDrag; }
  void SetDefaultRigidbodyAngularDragDrag(float value) { _defaultRigidbodyAngularDragDrag = value; }

  // After a crash, and before.
  float MinRigidbodyMass() const { return _minRigidbodyMass; }
  void SetMinRigidbodyMass(float value) { _minRigidbodyMass = value; }
  float MaxRigidbodyMass() const { return _maxRigidbodyMass; }
  void SetMaxRigidbodyMass(float value) { _maxRigidbodyMass = value; }

  void Describe(Fields& fields) override;

 private:
  float _speedAcceleration = 0;
  float _speedReduction = 0;
  float _minChasingDistance = 0;
  float _maxChasingDistance = 0;
  float _maxChasingTargetSpeedMultiplier = 0;
  float _defaultRigidbodyDrag = 0;
  float _defaultRigidbodyAngularDragDrag = 0;
  float _minRigidbodyMass = 0;
  float _maxRigidbodyMass = 0;
};

}  // namespace vantor
