#pragma once

#include "road/vehicles/movers/vehicle_mover.h"

namespace vantor {

class DataService;
class IVehicleSpawner;
class TrafficService;

// Drives a road car or a train at one speed along the headings of its way. A road car slows only to
// keep behind whatever vehicle is ahead of it in its lane: what brakes or stands for a danger ahead
// is not rammed from behind, out of sight.
class VehicleMover_Vantor : public VehicleMover {
 public:
  VehicleMover_Vantor(VehicleVantorPresenter& vehicle, DataService& dataService,
                      const Ref<IVehicleSpawner>& spawner, TrafficService& traffic);

  float PointDistance() const { return _pointDistance; }
  int GetStartPoint(Way&) const override { return 0; }
  void OnFinalPointReached();

  // Disposes the spawner that made the vehicle, which it does not own: not for cleaning up.
  void Dispose();

 private:
  Task<> Init(DataService* dataService);
  void FixedUpdatedHandler(float fixedDeltaTime) override;
  void UpdatedHandler(float) override {}
  bool UsesFrames() const override { return false; }
  void TurnToHeading(float seconds);
  // False once the vehicle is past the end of its way.
  bool FollowWay();

  Ref<IVehicleSpawner> _spawner;
  TrafficService& _traffic;
  // The view's, read once, as every step compares against it.
  float _pointDistance;
  float _vantorRotationSpeed = 0;
  TaskScope _tasks;
};

}  // namespace vantor
