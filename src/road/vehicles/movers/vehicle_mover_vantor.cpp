#include "road/vehicles/movers/vehicle_mover_vantor.h"

#include "engine/physics/rigid_body.h"
#include "foundations/extensions/scene_helpers.h"
#include "foundations/extensions/service_extensions.h"
#include "road/player/player_service.h"
#include "road/vehicles/i_vehicle_spawner.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "road/ways/waypoint.h"
#include "services/saves/data_service.h"

namespace vantor {

namespace {

// Headed within this of one another (the cosine of 45 degrees), two vehicles go the same way; a
// car that crosses the road or comes the other way is no follower.
constexpr float kSameWay = 0.7f;

}  // namespace

VehicleMover_Vantor::VehicleMover_Vantor(VehicleVantorPresenter& vehicle, DataService& dataService,
                                         const Ref<IVehicleSpawner>& spawner,
                                         const PlayerService& playerService)
    : VehicleMover(vehicle),
      _spawner(ThrowIfNull(spawner)),
      _playerService(playerService),
      _pointDistance(vehicle.View()->DefaultPointDistance()) {
  _tasks.Run(Init(&dataService));
}

void VehicleMover_Vantor::OnFinalPointReached() { _vehicle.VantorAndTrainEndWay(); }

void VehicleMover_Vantor::Dispose() {
  _tasks.CancelAll();
  if (_spawner) _spawner->Dispose();
}

Task<> VehicleMover_Vantor::Init(DataService* dataService) {
  co_await WaitUntil([dataService] { return dataService->Units() != nullptr; });
  if (_vehicle.View()) _vantorRotationSpeed = _vehicle.View()->VantorRotationSpeed();
}

void VehicleMover_Vantor::FixedUpdatedHandler(float fixedDeltaTime) {
  if (_vehicle.IsCrashed() || !_vehicle.NextWaypoint()) return OnFinalPointReached();

  _vehicle.SetSpeed(RoundEven(Magnitude() * 3.6f));
  if (_vehicle.CanRotate()) TurnToHeading(fixedDeltaTime);
  if (!FollowWay()) return OnFinalPointReached();
  if (!CanMove()) return;
  float speed = _vehicle.Speed().Current();
  if (!_vehicle.IsTrain()) {
    speed = SpeedBehind(_playerService.Player().get(), speed);
    // Traffic outlives the level, and so the spawner that it came from.
    if (_spawner) speed = SpeedBehind(_spawner->Ahead(_vehicle), speed);
  }
  _rigidbody->SetVelocity(Transform().Forward() * speed);
}

float VehicleMover_Vantor::SpeedBehind(const VehicleVantorPresenter* ahead, float speed) const {
  // The player's car has no view until it is first placed.
  if (!ahead || ahead == &_vehicle || !ahead->View()) return speed;
  const Node& other = ahead->GetNode();
  const Vec3 forward = glm::normalize(ExtensionsBase::NoY(Transform().Forward()));
  if (glm::dot(forward, glm::normalize(ExtensionsBase::NoY(other.Forward()))) < kSameWay) {
    return speed;
  }
  const Vec3 offset = ExtensionsBase::NoY(other.Position() - Transform().Position());
  const float along = glm::dot(offset, forward);
  const VehicleVantor& view = *_vehicle.View();
  if (along <= 0 || glm::length(offset - forward * along) > view.FollowWidth()) return speed;

  // Stopping from the most speed that this allows takes the room there is, when the vehicle ahead
  // stops at once; it keeps whatever of its speed it keeps.
  const float room = std::max(along - view.FollowDistance(), 0.0f);
  const float theirs = std::max(glm::dot(ahead->Rigidbody().Velocity(), forward), 0.0f);
  return std::min(speed, std::sqrt(theirs * theirs + 2 * view.FollowBraking() * room));
}

void VehicleMover_Vantor::TurnToHeading(float seconds) {
  Node& node = Transform();
  const Quat heading = LookRotation(_vehicle.Waypoint()->Direction());
  node.SetRotation(Slerp(node.Rotation(), heading, seconds * _vantorRotationSpeed));
}

bool VehicleMover_Vantor::FollowWay() {
  const Vec3 toNext = _vehicle.NextWaypoint()->Position() - Transform().Position();
  const bool isNear = glm::length(ExtensionsBase::NoY(toNext)) < PointDistance();
  // Most steps neither reach the waypoint ahead nor pass it, and then whether it ends the drive,
  // which is read from the way, changes nothing.
  const vantor::Waypoint* reached = _vehicle.Waypoint().Get();
  if (!isNear && reached && glm::dot(toNext, reached->Direction()) >= 0) return true;

  if (_vehicle.NextWaypointEndsDrive()) {
    // However far past, since a fast vehicle can cross the waypoint's circle in one step.
    return glm::dot(toNext, _vehicle.Waypoint()->Direction()) >= 0;
  }
  if (isNear) TrySelectNextWaypoint();
  return true;
}

}  // namespace vantor
