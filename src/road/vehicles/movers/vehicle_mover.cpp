/*
 * Holds what all movers share: the subscriptions to the update service, the permission to move,
 * the wheels and the travel direction. Derived movers do the driving in the handlers that
 * activation subscribes. Waypoints are kept by the vehicle's presenter, and the mover only asks it
 * to select them. The wheels have to be configured from the model before braking or the axle
 * position can work.
 */
#include "road/vehicles/movers/vehicle_mover.h"

#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/update_service.h"
#include "road/vehicles/parts/wheel_visual.h"
#include "road/vehicles/vehicle_exception.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "road/ways/way.h"

namespace vantor {

namespace {

// Strong enough to hold the front wheels while the vehicle may not move.
constexpr float kParkingBrake = 10000;

// Any slower, and the direction would flicker.
constexpr float kMinSpeedForDirection = 0.1f;

}  // namespace

VehicleMover::VehicleMover(VehicleVantorPresenter& vehicle)
    : _vehicle(vehicle),
      _transform(&vehicle.GetNode()),
      _rigidbody(ThrowIfNull(vehicle.View()->Rigidbody())) {}

// Asking for the state it is already in does nothing, so handlers are never subscribed twice. The
// fixed step is subscribed on every start, which is why it alone tells whether the mover is
// active.
void VehicleMover::Activate(IUpdateService* updateService, bool state) {
  if (!updateService || state == IsActive()) return;
  if (!state) return Deactivate();
  if (!_vehicle.Way()) return;
  if (UsesFrames()) _update = updateService->OnUpdate.Add(this, &VehicleMover::UpdatedHandler);
  _fixedUpdate = updateService->OnFixedUpdate.Add(this, &VehicleMover::FixedUpdatedHandler);
}

// The new value is stored before the hook runs, and repeating the same value does not touch the
// brakes.
void VehicleMover::SetCanMove(bool canMove) {
  if (std::exchange(_canMove, canMove) != canMove) OnCanMoveStateChange(canMove);
}

float VehicleMover::Magnitude() const { return glm::length(_rigidbody->Velocity()); }

// The presenter hears only of real changes, although this may be called in every frame.
void VehicleMover::SetDirection(vantor::Direction direction) {
  if (std::exchange(_direction, direction) != direction) _vehicle.ChangeDirestion(direction);
}

void VehicleMover::SetDirection() {
  if (!_rigidbody || Magnitude() < kMinSpeedForDirection) return;
  const Vec3 velocity = _rigidbody->Velocity();
  // The larger horizontal part decides, and a tie goes to x. A velocity of x 3 and z -5 gives
  // Back.
  if (std::abs(velocity.z) > std::abs(velocity.x)) {
    SetDirection(velocity.z > 0 ? Direction::Forward : Direction::Back);
  } else {
    SetDirection(velocity.x > 0 ? Direction::Left : Direction::Right);
  }
}

// Replaces both lists, so wheels of an earlier model are dropped. The front wheels are a subset of
// all the wheels.
void VehicleMover::ConfigureModelWheels(const Node& modelObject) {
  _allWheels = _forwardWheels = GetWheelsFromModelObject(modelObject);
  std::erase_if(_forwardWheels, [](const Ref<WheelVisual>& wheel) { return !wheel->Forward(); });
}

std::vector<Ref<WheelVisual>> VehicleMover::GetWheelsFromModelObject(const Node& model) {
  auto wheels = model.GetComponentsInChildren<WheelVisual>(Search::IncludeInactive);
  for (const Ref<WheelVisual>& wheel : wheels) wheel->SetEnabled(true);
  return wheels;
}

void VehicleMover::SetWheelBrake(float value) { ExtensionsBase::SetBrake(_forwardWheels, value); }

Vec3 VehicleMover::GetForwardWheelsCenterPosition() const {
  if (_forwardWheels.empty()) {
    // Having no front wheels is logged, and the caller gets the zero vector; returning here also
    // avoids a division by zero.
    Log::Exception(VehicleMovementException("Can not get wheels center position"));
    return {};
  }
  Vec3 sum;
  for (const Ref<WheelVisual>& wheel : _forwardWheels) sum += wheel->WheelTransform()->Position();
  return sum / static_cast<float>(_forwardWheels.size());
}

bool VehicleMover::TrySetWayAndSelectWaypoint(const Ref<Way>& way, int waypointIndex) {
  if (!way) return false;
  // With 10 waypoints, 0 to 9 are kept, while -1 and 10 give the start point.
  if (waypointIndex < 0 || waypointIndex >= way->Count()) waypointIndex = GetStartPoint(*way);
  return _vehicle.TrySetWayAndSelectWaypoint(way, waypointIndex);
}

bool VehicleMover::TrySelectNextWaypoint() {
  // Checked before selecting, so at the end of the drive the current waypoint stays selected.
  if (_vehicle.NextWaypointEndsDrive()) return false;
  _vehicle.SelectWaypoint(_vehicle.NextWaypointIndex());
  return true;
}

void VehicleMover::OnCanMoveStateChange(bool on) { SetWheelBrake(on ? 0 : kParkingBrake); }

// Emptying both subscriptions makes the mover inactive, so a later activation can subscribe
// afresh.
void VehicleMover::Deactivate() {
  _update = {};
  _fixedUpdate = {};
}

}  // namespace vantor
