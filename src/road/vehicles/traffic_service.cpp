#include "road/vehicles/traffic_service.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "foundations/extensions/scene_helpers.h"
#include "road/player/player_service.h"
#include "road/vehicles/movers/vehicle_mover.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"

namespace vantor {

namespace {

using ExtensionsBase::NoY;

// Metres. A car looks a few cells each way, and a cell holds a few cars.
constexpr float kCell = 16;
// Further than any road car needs to stop from its speed.
constexpr float kFarthestLook = 64;
// Headed within this of the lane (the cosine of 45 degrees), a vehicle goes the lane's way; one
// that crosses it or comes the other way is nothing to follow.
constexpr float kSameWay = 0.7f;
// Metres a second, each second. With brakes of less a car would look endlessly far ahead, and with
// none or below it would never follow at all; with more, it would stop dead from any speed.
constexpr float kLeastBraking = 1;
constexpr float kMostBraking = 100;

int32_t CellOf(float metres) { return FloorToInt(metres / kCell); }

// Row by row, and along each row from its low end.
int64_t Key(int64_t column, int64_t row) { return row * (int64_t{1} << 32) + column - INT32_MIN; }

// Zero when it stands on end.
Vec3 FlatDirection(Vec3 direction) {
  const Vec3 flat = NoY(direction);
  const float length = glm::length(flat);
  return length > 0 ? flat / length : flat;
}

// At least 0, and 0 for NaN.
float AtLeastNone(float value) { return value > 0 ? value : 0; }

}  // namespace

TrafficService::Following::Following(const VehicleVantor& view)
    : distance(AtLeastNone(view.FollowDistance())),
      width(AtLeastNone(view.FollowWidth())),
      braking(std::isnan(view.FollowBraking())
                  ? kLeastBraking
                  : Clamp(view.FollowBraking(), kLeastBraking, kMostBraking)) {}

TrafficService::TrafficService(const PlayerService& playerService)
    : _playerService(playerService) {}

void TrafficService::Join(const VehicleVantorPresenter& vehicle) {
  _vehicles.emplace_back(&vehicle);
}

float TrafficService::SpeedBehind(const VehicleVantorPresenter& car, float speed) {
  TakeSightings();
  const Following following(*car.View());
  const float reach =
      std::min(following.distance + speed * speed / (2 * following.braking), kFarthestLook);
  if (!(reach > 0)) return speed;
  const Sighting self = SightingOf(car);
  _isLaneLaid = false;
  _reach = reach;

  const int64_t left = CellOf(self.position.x - reach);
  const int64_t right = CellOf(self.position.x + reach);
  for (int64_t row = CellOf(self.position.z - reach); row <= CellOf(self.position.z + reach);
       ++row) {
    const auto from = std::ranges::lower_bound(_sightings, Key(left, row), {}, &Sighting::cell);
    const auto to =
        std::ranges::upper_bound(from, _sightings.end(), Key(right, row), {}, &Sighting::cell);
    for (const Sighting& ahead : std::ranges::subrange(from, to)) {
      const Vec3 offset = ahead.position - self.position;
      if (ahead.vehicle == &car || glm::dot(offset, offset) > reach * reach) continue;
      const std::optional<Lead> lead = LeadOf(ahead, self, following.width);
      if (!lead) continue;
      // Stopping from the most speed that this allows takes the room there is, when the vehicle
      // ahead stops at once; it keeps whatever of its speed it keeps.
      const float room = std::max(lead->gap - following.distance, 0.0f);
      const float theirs = std::max(lead->speed, 0.0f);
      speed = std::min(speed, std::sqrt(theirs * theirs + 2 * following.braking * room));
    }
  }
  return speed;
}

void TrafficService::TakeSightings() {
  const double now = Time::Now();
  if (now == _sightedAt) return;
  _sightedAt = now;

  _sightings.clear();
  std::erase_if(_vehicles,
                [](const Ref<const VehicleVantorPresenter>& vehicle) { return !vehicle; });
  for (const Ref<const VehicleVantorPresenter>& vehicle : _vehicles) {
    if (vehicle->Mover().IsActive()) _sightings.push_back(SightingOf(*vehicle));
  }
  // Even once it has stopped for good, as the finish or a crash leaves it on the road.
  const VehicleVantorPresenter* player = _playerService.Player().get();
  if (player && player->View() && player->GetNode().IsActiveInHierarchy()) {
    _sightings.push_back(SightingOf(*player));
  }
  std::ranges::sort(_sightings, {}, &Sighting::cell);
}

TrafficService::Sighting TrafficService::SightingOf(const VehicleVantorPresenter& vehicle) {
  const Node& node = vehicle.GetNode();
  Sighting sighting{.vehicle = &vehicle,
                    .way = vehicle.Way().Get(),
                    .position = NoY(node.Position()),
                    .forward = FlatDirection(node.Forward()),
                    .velocity = NoY(vehicle.Rigidbody().Velocity())};
  sighting.cell = Key(CellOf(sighting.position.x), CellOf(sighting.position.z));
  if (const Waypoint* reached = vehicle.Waypoint().Get()) {
    const Vec3 past = sighting.position - NoY(reached->Position());
    sighting.along =
        reached->DistanceFromStart() + glm::dot(past, FlatDirection(reached->Direction()));
  }
  return sighting;
}

std::optional<TrafficService::Lead> TrafficService::LeadOf(const Sighting& ahead,
                                                           const Sighting& car, float width) {
  if (ahead.way == car.way) {
    if (ahead.along <= car.along) return std::nullopt;
    return Lead{ahead.along - car.along, glm::dot(ahead.velocity, ahead.forward)};
  }
  if (glm::dot(ahead.position - car.position, car.forward) <= 0) return std::nullopt;
  if (!std::exchange(_isLaneLaid, true)) LayLane(*car.vehicle, _reach);
  return LeadInLane(ahead, width);
}

void TrafficService::LayLane(const VehicleVantorPresenter& car, float reach) {
  _lane.clear();
  Vec3 start = NoY(car.GetNode().Position());
  float along = 0;
  const std::vector<Ref<Waypoint>>& waypoints = car.Way()->Waypoints();
  for (int index = car.NextWaypointIndex(); index < std::ssize(waypoints) && along < reach;
       ++index) {
    const Waypoint& waypoint = *waypoints[index];
    const Vec3 end = NoY(waypoint.Position());
    const float length = glm::distance(start, end);
    if (length > 0) _lane.push_back({start, (end - start) / length, length, along});
    along += length;
    start = end;
    // The drive ends there.
    if (waypoint.Type() == WaypointType::Stop) break;
  }
}

std::optional<TrafficService::Lead> TrafficService::LeadInLane(const Sighting& ahead,
                                                               float width) const {
  for (const Stretch& stretch : _lane) {
    // Past either end of the stretch, it may still lie within the width of its end.
    const float on = glm::dot(ahead.position - stretch.start, stretch.way);
    const Vec3 nearest = stretch.start + stretch.way * Clamp(on, 0.0f, stretch.length);
    const Vec3 aside = ahead.position - nearest;
    if (glm::dot(aside, aside) > width * width) continue;
    if (glm::dot(ahead.forward, stretch.way) < kSameWay) return std::nullopt;
    return Lead{stretch.along + on, glm::dot(ahead.velocity, stretch.way)};
  }
  return std::nullopt;
}

}  // namespace vantor
