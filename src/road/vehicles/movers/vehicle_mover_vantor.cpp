/*
 * Steers a vehicle along its way in fixed steps and sets its body's velocity directly. Each step
 * publishes the measured speed, turns towards the reached waypoint's heading, checks progress
 * along the way and only then sets the velocity, so the push follows the new heading. A crash, a
 * lack of a next waypoint or passing the last one ends the way instead, and that step sets no
 * velocity. The traffic service, which the vehicle joins on construction, may lower the speed of
 * anything but a train.
 */
#include "road/vehicles/movers/vehicle_mover_vantor.h"

#include "engine/physics/rigid_body.h"
#include "foundations/extensions/scene_helpers.h"
#include "foundations/extensions/service_extensions.h"
#include "road/vehicles/i_vehicle_spawner.h"
#include "road/vehicles/traffic_service.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "road/ways/waypoint.h"
#include "services/saves/data_service.h"

namespace vantor {

VehicleMover_Vantor::VehicleMover_Vantor(VehicleVantorPresenter& vehicle, DataService& dataService,
                                         const Ref<IVehicleSpawner>& spawner,
                                         TrafficService& traffic)
    : VehicleMover(vehicle),
      _spawner(ThrowIfNull(spawner)),
      _traffic(traffic),
      _pointDistance(vehicle.View()->DefaultPointDistance()) {
  _traffic.Join(vehicle);
  // The wait holds a plain pointer to the data service, which must stay alive until the wait ends
  // or Dispose cancels it.
  _tasks.Run(Init(&dataService));
}

void VehicleMover_Vantor::OnFinalPointReached() { _vehicle.VantorAndTrainEndWay(); }

void VehicleMover_Vantor::Dispose() {
  _tasks.CancelAll();
  if (_spawner) _spawner->Dispose();
}

Task<> VehicleMover_Vantor::Init(DataService* dataService) {
  co_await WaitUntil([dataService] { return dataService->Units() != nullptr; });
  // Until this runs the rotation speed is 0, so the vehicle keeps the rotation it was placed with.
  if (_vehicle.View()) _vantorRotationSpeed = _vehicle.View()->VantorRotationSpeed();
}

void VehicleMover_Vantor::FixedUpdatedHandler(float fixedDeltaTime) {
  if (_vehicle.IsCrashed() || !_vehicle.NextWaypoint()) return OnFinalPointReached();

  // Metres a second become whole kilometres an hour: 10 gives 36.
  _vehicle.SetSpeed(RoundEven(Magnitude() * 3.6f));
  if (_vehicle.CanRotate()) TurnToHeading(fixedDeltaTime);
  if (!FollowWay()) return OnFinalPointReached();
  if (!CanMove()) return;
  const float speed = _vehicle.Speed().Current();
  _rigidbody->SetVelocity(Transform().Forward() *
                          (_vehicle.IsTrain() ? speed : _traffic.SpeedBehind(_vehicle, speed)));
}

void VehicleMover_Vantor::TurnToHeading(float seconds) {
  Node& node = Transform();
  const Quat heading = LookRotation(_vehicle.Waypoint()->Direction());
  // Covers a share of the remaining turn: a rotation speed of 5 and a step of 0.02 s close a tenth
  // of it.
  node.SetRotation(Slerp(node.Rotation(), heading, seconds * _vantorRotationSpeed));
}

bool VehicleMover_Vantor::FollowWay() {
  const Vec3 toNext = _vehicle.NextWaypoint()->Position() - Transform().Position();
  // Height is left out, so a waypoint above or below the vehicle still counts as reached.
  const bool isNear = glm::length(ExtensionsBase::NoY(toNext)) < PointDistance();
  // Most steps neither reach the waypoint ahead nor pass it, and then whether it ends the drive,
  // which is read from the way, changes nothing.
  const vantor::Waypoint* reached = _vehicle.Waypoint().Get();
  // A dot product below 0 means that the waypoint ahead now lies behind, measured along the
  // reached waypoint's direction.
  if (!isNear && reached && glm::dot(toNext, reached->Direction()) >= 0) return true;

  if (_vehicle.NextWaypointEndsDrive()) {
    // However far past, since a fast vehicle can cross the waypoint's circle in one step.
    return glm::dot(toNext, _vehicle.Waypoint()->Direction()) >= 0;
  }
  // The last waypoint never gets here: being near it is not enough, and the drive goes on until it
  // is passed.
  if (isNear) TrySelectNextWaypoint();
  return true;
}

}  // namespace vantor
