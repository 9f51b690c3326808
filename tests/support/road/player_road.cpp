/*
 * Turns the player's way into a table with one entry per metre and answers lookups by distance
 * from it. Construction fills in speed limits and jumps; crossings are added afterwards, one
 * vehicle footprint at a time.
 */
#include "support/road/player_road.h"

#include "data/stats/settings.h"
#include "engine/physics/physics.h"
#include "road/layers.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"

namespace vantor {

namespace {

// Half the length and width of the largest car.
constexpr Vec2 kCarSize{2.7f, 1.05f};

constexpr int kJumpRunUp = 28;
constexpr int kJumpLanding = 14;

}  // namespace

// A line of 100.4 m gets 102 entries, 0 to 101.
PlayerRoad::PlayerRoad(Way& way) : _line(way), _metres(CeilToInt(_line.Length()) + 1) {
  MarkZones(way);
  MarkJumps();
}

const PlayerRoad::Metre& PlayerRoad::At(float distance) const {
  return _metres[Clamp<int>(RoundToInt(distance), 0, _metres.size() - 1)];
}

void PlayerRoad::MarkCrossing(const Footprint& vehicle) {
  const int near = RoundToInt(_line.Locate(vehicle.center));
  const int reach = CeilToInt(vehicle.halfLength + vehicle.halfWidth + kCarSize.x);
  for (int metre = std::max(near - reach, 0); metre <= near + reach; ++metre) {
    if (metre >= std::ssize(_metres)) break;
    const Footprint car = _line.At(static_cast<float>(metre), kCarSize.x, kCarSize.y);
    // Below 0.7 the headings are more than about 45 degrees apart, so a vehicle lying along the
    // road marks nothing.
    const bool isAcross = std::abs(glm::dot(car.heading, vehicle.heading)) < 0.7f;
    if (isAcross && car.Overlaps(vehicle)) _metres[metre].isCrossing = true;
  }
}

void PlayerRoad::MarkZones(Way& way) {
  for (int i = 1; i < way.Count(); ++i) {
    const Waypoint& waypoint = *way.At(i);
    if (!waypoint.CheckOnChange()) continue;
    // A waypoint's limit holds while it is the one ahead.
    const int from = std::max(RoundToInt(_line.DistanceOfWaypoint(i - 1) - waypoint.Radius()), 0);
    // With waypoints at 40 and 100 and a radius of 5, metres 35 to 94 take the limit.
    const int to = RoundToInt(_line.DistanceOfWaypoint(i) - waypoint.Radius());
    for (int metre = from; metre < to; ++metre) {
      _metres[metre].speedLimit = waypoint.Settings()->Get(SettingName::Speed)->Current();
    }
  }
}

void PlayerRoad::MarkJumps() {
  const int count = static_cast<int>(_metres.size());
  for (int metre = 0; metre < count; ++metre) {
    const Vec2 point = _line.At(static_cast<float>(metre)).center;
    // The ray ends at height -0.5; a metre where it hits nothing counts as a gap.
    if (Physics::Raycast({{point.x, 5, point.y}, -kUp}, 5.5f, Mask::BridgeAndDefault())) continue;
    // A gap at metre 50 marks 22 to 63.
    for (int i = std::max(metre - kJumpRunUp, 0); i < std::min(metre + kJumpLanding, count); ++i) {
      _metres[i].isJump = true;
    }
  }
}

}  // namespace vantor
