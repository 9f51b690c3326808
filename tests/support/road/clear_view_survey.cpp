#include "support/road/clear_view_survey.h"

#include <algorithm>

#include "road/camera/gameplay_camera.h"
#include "road/level/level_vantor.h"
#include "road/spawners/spawn_vantor.h"
#include "road/spawners/train_spawner.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"
#include "support/road/road_survey.h"

namespace vantor {

namespace {

// Half the length and width of the largest road car, which is what the danger is taken to be.
constexpr Vec2 kCar{2.7f, 1.05f};
constexpr float kStep = 0.05f;
// Metres between the places on a crossing way that are looked at.
constexpr float kLaneSpacing = 2;

}  // namespace

ClearViewSurvey::Path::Path(Way& way) : track(way) {
  for (int i = 0; i < way.Count(); ++i) {
    distances.push_back(track.DistanceOfWaypoint(i));
    heights.push_back(way.At(i)->Position().y);
  }
}

float ClearViewSurvey::Path::HeightAt(float distance) const {
  const auto next = std::upper_bound(distances.begin(), distances.end(), distance);
  if (next == distances.begin()) return heights.front();
  if (next == distances.end()) return heights.back();
  const size_t i = next - distances.begin();
  const float share = (distance - distances[i - 1]) / (distances[i] - distances[i - 1]);
  return Lerp(heights[i - 1], heights[i], share);
}

ClearViewSurvey::ClearViewSurvey(const ScreenSight& sight, GameplayCamera& rig, float followRate,
                                 float aim, Braking braking, Vec2 halfSize)
    : _sight(sight),
      _rig(rig),
      _followRate(followRate),
      _aim(aim),
      _braking(braking),
      _halfSize(halfSize) {}

ClearView ClearViewSurvey::Survey(const LevelVantor& level, float start) const {
  const Vec3 rigAt = _rig.WorldPosition();
  const Path road(*level.PlayerWay());
  ClearView least{kEnough};

  // A car's length short of the danger is where it must stand.
  const float shortOf = _braking.distance + _halfSize.x + kCar.x;
  const std::vector<bool> isTraffic = WhereTrafficRuns(level, road);
  for (float distance = start; distance <= road.track.Length(); distance += 1) {
    if (!isTraffic[RoundToInt(distance)]) continue;
    const Footprint danger = road.track.At(distance, kCar.x, kCar.y);
    const float ground = road.HeightAt(distance);
    const float seconds =
        WarningBefore(road, distance - shortOf, start, [&] { return _sight.Sees(danger, ground); });
    if (seconds < least.seconds) least = {seconds, distance, false};
  }

  // A train is announced by the arm of its barrier, which comes down across the road before any
  // train is near enough to reach the crossing while a car goes over it. So for a railway it is the
  // road, above, that must be in view; for a road, its traffic too.
  for (const auto& cars : level.Spawners()) {
    const Path lane(*cars->Way());
    const float speed = cars->Speed()->Max() * RoadSurvey::kTraction;
    for (const Crossing& crossing : FindCrossings(road, lane, speed)) {
      const float seconds = WarningBefore(road, crossing.from - 1 - _braking.distance, start, [&] {
        for (float at = crossing.laneFrom; at <= crossing.laneTo; at += kLaneSpacing) {
          if (!_sight.Sees(lane.track.At(at, kCar.x, kCar.y), lane.HeightAt(at))) return false;
        }
        return true;
      });
      if (seconds < least.seconds) least = {seconds, crossing.from, true};
    }
  }

  _rig.SetWorldPosition(rigAt);
  return least;
}

std::vector<bool> ClearViewSurvey::WhereTrafficRuns(const LevelVantor& level,
                                                    const Path& road) const {
  std::vector<Track> lanes;
  for (const auto& cars : level.Spawners()) lanes.emplace_back(*cars->Way());
  for (const auto& trains : level.TrainSpawners()) lanes.emplace_back(*trains->Way());

  std::vector<bool> isTraffic(CeilToInt(road.track.Length()) + 1);
  for (size_t metre = 0; metre < isTraffic.size(); ++metre) {
    const Footprint car = road.track.At(static_cast<float>(metre), _halfSize.x, _halfSize.y);
    isTraffic[metre] = std::ranges::any_of(lanes, [&](const Track& lane) {
      return car.Overlaps(lane.At(lane.Locate(car.center), kCar.x, kCar.y));
    });
  }
  return isTraffic;
}

std::vector<ClearViewSurvey::Crossing> ClearViewSurvey::FindCrossings(const Path& road,
                                                                      const Path& lane,
                                                                      float laneSpeed) const {
  std::vector<Crossing> crossings;
  bool isInside = false;
  for (float distance = 0; distance <= road.track.Length() + 1; distance += 1) {
    const Footprint car = road.track.At(distance, _halfSize.x, _halfSize.y);
    const float along = lane.track.Locate(car.center);
    const Footprint way = lane.track.At(along, kCar.x, kCar.y);
    const bool isAcross = std::abs(glm::dot(car.heading, way.heading)) < 0.7f;
    const bool isInWay = distance <= road.track.Length() && isAcross && car.Overlaps(way);
    if (isInWay && !isInside) crossings.push_back({distance, distance});
    if (isInWay) crossings.back().to = distance;
    isInside = isInWay;
  }

  // Whatever can reach the crossing while the car goes from its last stop to the far side.
  for (Crossing& crossing : crossings) {
    const float middle = lane.track.Locate(road.track.At((crossing.from + crossing.to) / 2).center);
    const float passing = (crossing.to + 1 - crossing.from + _braking.distance) / _braking.speed;
    crossing.laneTo = middle;
    crossing.laneFrom = std::max(middle - laneSpeed * passing, 0.0f);
  }
  return crossings;
}

void ClearViewSurvey::FollowCarAt(const Path& road, float distance) const {
  // The rig trails its aim by the distance that it makes up each second at its rate.
  const float trailing = distance - _braking.speed / _followRate;
  const Vec2 heading = road.track.At(distance).heading;
  const Vec2 aim = road.track.At(trailing).center + heading * _aim;
  _rig.SetWorldPosition({aim.x, road.HeightAt(trailing), aim.y});
}

template <class Check>
float ClearViewSurvey::WarningBefore(const Path& road, float lastStop, float start,
                                     const Check& isSeen) const {
  for (float seconds = 0; seconds <= kEnough; seconds += kStep) {
    const float distance = lastStop - _braking.speed * seconds;
    // A car that has not yet set off may wait and look for as long as it likes.
    if (distance < start) return kEnough;
    FollowCarAt(road, distance);
    if (!isSeen()) return std::max(seconds - kStep, 0.0f);
  }
  return kEnough;
}

}  // namespace vantor
