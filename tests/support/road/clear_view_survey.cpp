#include "support/road/clear_view_survey.h"

#include <algorithm>

#include "road/camera/gameplay_camera.h"
#include "road/level/level_vantor.h"
#include "road/spawners/spawn_vantor.h"
#include "road/spawners/train_spawner.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"
#include "support/road/player_road.h"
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

ClearViewSurvey::Views ClearViewSurvey::Survey(const LevelVantor& level, float start) const {
  const Vec3 rigAt = _rig.WorldPosition();
  const Path road(*level.PlayerWay());
  const PlayerRoad marks(*level.PlayerWay());
  Views least;
  ClearView& driving = least.driving;

  // A car's length short of the danger is where it must stand.
  const float shortOf = _halfSize.x + kCar.x;
  const std::vector<bool> isTraffic = WhereTrafficRuns(level, road);
  for (float distance = start; distance <= road.track.Length(); distance += 1) {
    if (!isTraffic[RoundToInt(distance)]) continue;
    const Footprint danger = road.track.At(distance, kCar.x, kCar.y);
    const float ground = road.HeightAt(distance);
    const float lastStop = distance - shortOf - BrakingFrom(marks, distance - shortOf);
    const float seconds = WarningBefore(road, marks, lastStop, start,
                                        [&](float) { return _sight.Sees(danger, ground); });
    if (seconds < driving.seconds) driving = {seconds, distance, false};
  }

  // A train is announced by the arm of its barrier, which comes down across the road before any
  // train is near enough to reach the crossing while a car goes over it: there the road itself,
  // above, must be in view. A road's traffic gives no such sign, so the car that would meet the
  // player's must be in view, wherever along its lane it is at each moment.
  for (const auto& cars : level.Spawners()) {
    const Path lane(*cars->Way());
    const float laneSpeed = cars->Speed()->Max() * RoadSurvey::kTraction;
    for (const Crossing& crossing : FindCrossings(road, lane)) {
      const float lastStop = crossing.from - 1 - BrakingFrom(marks, crossing.from - 1);
      // From the last stop to the far side, at the speed that the car has on the way.
      const float speed = SpeedAt(marks, crossing.from);
      const float passing = (crossing.to + 1 - lastStop) / speed;
      const float seconds = WarningBefore(road, marks, lastStop, start, [&](float before) {
        return SeesLane(lane, crossing.middle - laneSpeed * (before + passing),
                        crossing.middle - laneSpeed * before);
      });
      if (seconds < driving.seconds) driving = {seconds, crossing.from, true};

      // Where a car that braked at the last moment stands.
      const float fromStop = WarningAtStop(road, lane, crossing, crossing.from - 1, laneSpeed);
      if (fromStop < least.standing.seconds) least.standing = {fromStop, crossing.from, true, true};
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
                                                                      const Path& lane) const {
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
  for (Crossing& crossing : crossings) {
    crossing.middle = lane.track.Locate(road.track.At((crossing.from + crossing.to) / 2).center);
  }
  return crossings;
}

float ClearViewSurvey::SpeedAt(const PlayerRoad& marks, float distance) const {
  const float limit = marks.At(distance).speedLimit;
  return limit > 0 ? limit * RoadSurvey::kTraction : _braking.speed;
}

float ClearViewSurvey::BrakingFrom(const PlayerRoad& marks, float distance) const {
  // The car sheds its speed at one rate, so the distance goes with the square of the speed.
  const float share = SpeedAt(marks, distance) / _braking.speed;
  return _braking.distance * share * share;
}

float ClearViewSurvey::SecondsFromRest(float ahead) const {
  // As the car's mover has it: the set speed grows by the acceleration, up to the top.
  const float top = _braking.speed / RoadSurvey::kTraction;
  float speed = 0;
  float covered = 0;
  float seconds = 0;
  while (covered < ahead && seconds < kEnough * 2) {
    speed = std::min(speed + _braking.acceleration * kStep, top);
    covered += speed * RoadSurvey::kTraction * kStep;
    seconds += kStep;
  }
  return seconds;
}

bool ClearViewSurvey::SeesLane(const Path& lane, float from, float to) const {
  // The vehicle that would meet the car from before the lane's start is not yet made, so nothing
  // shows it.
  if (from < 0) return false;
  for (float at = from; at <= to; at += kLaneSpacing) {
    if (!_sight.Sees(lane.track.At(at, kCar.x, kCar.y), lane.HeightAt(at))) return false;
  }
  return _sight.Sees(lane.track.At(to, kCar.x, kCar.y), lane.HeightAt(to));
}

float ClearViewSurvey::WarningAtStop(const Path& road, const Path& lane, const Crossing& crossing,
                                     float stop, float laneSpeed) const {
  FollowCarAt(road, stop, 0);
  // A vehicle nearer than this reaches the crossing before the car is over it.
  const float tooNear = crossing.middle - laneSpeed * SecondsFromRest(crossing.to + 1 - stop);
  // A vehicle made nearer than that is too near as soon as it is there.
  if (tooNear < 0) return 0;
  float seen = tooNear;
  while (seen > 0 && tooNear - seen < laneSpeed * kEnough &&
         _sight.Sees(lane.track.At(seen, kCar.x, kCar.y), lane.HeightAt(seen))) {
    seen -= kLaneSpacing;
  }
  return std::clamp((tooNear - seen - kLaneSpacing) / laneSpeed, 0.0f, kEnough);
}

void ClearViewSurvey::FollowCarAt(const Path& road, float distance, float speed) const {
  // The rig trails its aim by the distance that it makes up each second at its rate.
  const float trailing = distance - speed / _followRate;
  const Vec2 heading = road.track.At(distance).heading;
  const Vec2 aim = road.track.At(trailing).center + heading * _aim;
  _rig.SetWorldPosition({aim.x, road.HeightAt(trailing), aim.y});
}

template <class Check>
float ClearViewSurvey::WarningBefore(const Path& road, const PlayerRoad& marks, float lastStop,
                                     float start, const Check& isSeen) const {
  float distance = lastStop;
  for (float seconds = 0; seconds <= kEnough; seconds += kStep) {
    // A car that has not yet set off may wait and look for as long as it likes.
    if (distance < start) return kEnough;
    const float speed = SpeedAt(marks, distance);
    FollowCarAt(road, distance, speed);
    if (!isSeen(seconds)) return std::max(seconds - kStep, 0.0f);
    distance -= speed * kStep;
  }
  return kEnough;
}

}  // namespace vantor
