#pragma once

#include <memory>

#include "road/vehicles/movers/vehicle_mover.h"

namespace vantor {

class BasePlayerMovementConfig;
class DataService;
class DataUnitsVantor;
class Settings;
class VehicleConfig;

// Drives the player's car: the finger sets its speed, and it steers, tilts and falls by itself.
class VehicleMover_Player : public VehicleMover {
 public:
  VehicleMover_Player(VehicleVantorPresenter& vehicle, DataService& dataService,
                      IUpdateService& updateService,
                      std::shared_ptr<BasePlayerMovementConfig> movementConfig);

  void SetVehicleConfig(std::shared_ptr<VehicleConfig> config);
  // Back on the ground.
  void ResetToDefault();
  // Gives the car its own top speed back, if a speed zone had taken it.
  void EndSpeedZone();

  int GetStartPoint(Way& way) const override;
  static bool IsLookOutOfTheWay(Vec3 localEulerAngles);

  void Dispose() { Activate(&_updateService, false); }

 private:
  Task<> Init();
  void UpdatedHandler(float deltaTime) override;
  void Acceleration(float seconds);

  void FixedUpdatedHandler(float fixedDeltaTime) override;
  void SetGravity(float seconds);
  void SetOnGround();
  bool IsOnGround();
  void HitTheGround();
  bool IsInLongFlight() const;

  void SetTiltAngle(float seconds);
  float SurfacePitch() const;
  void ApplyZAxisDeviationAsAngularDownforce(float seconds);
  void TurnTowardsPitch(float pitch, float fraction);
  void SetRotationAngle(float angle, float seconds);
  void VerticalAngleCorrection();

  void SelectNextWaypoint();
  void OnLastPointMoveBehavior();
  void LimitSpeed(const std::shared_ptr<Settings>& settings);
  void ReportProgress();

  DataService& _dataService;
  IUpdateService& _updateService;
  std::shared_ptr<BasePlayerMovementConfig> _movementConfig;
  std::shared_ptr<VehicleConfig> _vehicleConfig;
  std::shared_ptr<DataUnitsVantor> _dataUnits;

  bool _onGround = true;
  // A speed zone is in force.
  bool _settingsFromWayPoint = false;
  float _flightDuration = 0;
  // The vertical speed gained in the air.
  float _gravity = 0;

  TaskScope _tasks;
};

}  // namespace vantor
