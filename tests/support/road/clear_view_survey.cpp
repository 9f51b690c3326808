#include "support/road/clear_view_survey.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/content/content.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "road/camera/gameplay_camera.h"
#include "road/level/level_vantor.h"
#include "road/railroad/railroad_barrier.h"
#include "road/railroad/railroad_barrier_destroyable.h"
#include "road/railroad/railroad_barriers_config.h"
#include "road/spawners/spawn_vantor.h"
#include "road/spawners/train_spawner.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"
#include "support/road/player_road.h"
#include "support/road/road_survey.h"

namespace vantor {

namespace {

// What the danger is taken to be.
constexpr Vec2 kCar = RoadSurvey::kCarSize;
constexpr Vec2 kTrain = RoadSurvey::kTrainSize;
// Half the length of a part of a barrier's arm, beyond the middles of its end parts, and half its
// thickness.
constexpr Vec2 kArmEnd{1.25f, 0.15f};
constexpr float kStep = 0.05f;
// How far short of a crossing a car stands, its middle from where it would be in the way.
constexpr float kStandOff = 1;
// Metres between the places on a crossing way that are looked at.
constexpr float kLaneSpacing = 2;

// Of crossings along the player's way, each from where to where a car there is in the way: where
// each run of them begins that leaves no more than `room` between one and the next. In order.
std::vector<float> JunctionStarts(std::vector<std::pair<float, float>> spans, float room) {
  std::ranges::sort(spans);
  std::vector<float> starts;
  float end = -std::numeric_limits<float>::infinity();
  for (const auto& [from, to] : spans) {
    if (from > end + room) starts.push_back(from);
    end = std::max(end, to);
  }
  return starts;
}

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

  // A road's traffic gives no sign of coming, so the car that would meet the player's must be in
  // view, wherever along its lane it is at each moment.
  struct Lane {
    Path path;
    float speed = 0;
    std::vector<Crossing> crossings;
  };
  std::vector<Lane> lanes;
  for (const auto& cars : level.Spawners()) {
    Path path(*cars->Way());
    std::vector<Crossing> crossings = FindCrossings(road, path, kCar);
    lanes.push_back(
        {std::move(path), cars->Speed()->Max() * RoadSurvey::kTraction, std::move(crossings)});
  }
  std::vector<std::pair<float, float>> spans;
  for (const Lane& lane : lanes) {
    for (const Crossing& crossing : lane.crossings) spans.emplace_back(crossing.from, crossing.to);
  }
  const std::vector<float> junctions = JunctionStarts(std::move(spans), 2 * kStandOff);
  for (const Lane& lane : lanes) {
    for (const Crossing& crossing : lane.crossings) {
      // The car stops short of the whole junction, since between its lanes there is no room.
      const float stop = *(std::ranges::upper_bound(junctions, crossing.from) - 1) - kStandOff;
      const float lastStop = stop - BrakingFrom(marks, stop);
      // A vehicle meets the car if it comes within its reach of the middle while the car is in its
      // way: counted from the last stop, at the speed that the car has there.
      const auto [earliest, latest] =
          MeetingTimes(crossing, lastStop, SpeedAt(marks, crossing.from), lane.speed);
      const float seconds = WarningBefore(road, marks, lastStop, start, [&](float before) {
        return SeesLane(lane.path, crossing.middle - lane.speed * (before + latest),
                        crossing.middle - lane.speed * (before + std::max(earliest, 0.0f)));
      });
      if (seconds < driving.seconds) driving = {seconds, crossing.from, true};

      // Where a car that braked at the last moment stands.
      const float fromStop = WarningAtStop(road, lane.path, crossing, stop, lane.speed);
      if (fromStop < least.standing.seconds) least.standing = {fromStop, crossing.from, true, true};
    }

    // Where the lane runs in the car's own, its vehicle comes in from a side street: the one that
    // the car would run into there was further up the lane, if not yet in view, as the car came up.
    for (float distance = start; distance <= road.track.Length(); distance += 1) {
      const Footprint car = road.track.At(distance, _halfSize.x, _halfSize.y);
      const float along = lane.path.track.Locate(car.center);
      const Footprint vehicle = lane.path.track.At(along, kCar.x, kCar.y);
      if (std::abs(glm::dot(car.heading, vehicle.heading)) < 0.7f || !car.Overlaps(vehicle)) {
        continue;
      }
      // As if it stood there, which is the sooner to brake for.
      const float lastStop = distance - shortOf - BrakingFrom(marks, distance - shortOf);
      const float coming = (distance - lastStop) / SpeedAt(marks, distance);
      const float reach = (kCar.x + _halfSize.x) / lane.speed;
      const float seconds = WarningBefore(road, marks, lastStop, start, [&](float before) {
        return SeesLane(lane.path, along - lane.speed * (before + coming + reach),
                        along - lane.speed * (before + coming - reach));
      });
      if (seconds < driving.seconds) driving = {seconds, distance, true};
    }
  }

  // A train is announced by the arm of its barrier, which comes down across the road as the train
  // draws near.
  for (const auto& barrier : level.Barriers()) {
    const ClearView railway = TimeRailway(level, *barrier, road, marks, start);
    if (railway.seconds < least.railway.seconds) least.railway = railway;
    if (railway.seconds < driving.seconds) driving = railway;
  }

  _rig.SetWorldPosition(rigAt);
  return least;
}

std::vector<bool> ClearViewSurvey::WhereTrafficRuns(const LevelVantor& level,
                                                    const Path& road) const {
  // Railways are timed by their barriers.
  std::vector<Track> lanes;
  for (const auto& cars : level.Spawners()) lanes.emplace_back(*cars->Way());

  std::vector<bool> isTraffic(CeilToInt(road.track.Length()) + 1);
  for (size_t metre = 0; metre < isTraffic.size(); ++metre) {
    const Footprint car = road.track.At(static_cast<float>(metre), _halfSize.x, _halfSize.y);
    isTraffic[metre] = std::ranges::any_of(lanes, [&](const Track& lane) {
      return car.Overlaps(lane.At(lane.Locate(car.center), kCar.x, kCar.y));
    });
  }
  return isTraffic;
}

std::vector<ClearViewSurvey::Crossing> ClearViewSurvey::FindCrossings(Way& road, Way& lane,
                                                                      Vec2 vehicle) const {
  return FindCrossings(Path(road), Path(lane), vehicle);
}

std::pair<float, float> ClearViewSurvey::MeetingTimes(const Crossing& crossing, float at,
                                                      float speed, float laneSpeed) {
  // From when the car's front comes into the vehicle's path, the vehicle at the far side of it,
  // until its back leaves the path, the vehicle's front at the near side.
  return {(crossing.from - at) / speed - crossing.reach / laneSpeed,
          (crossing.to - at) / speed + crossing.reach / laneSpeed};
}

std::vector<ClearViewSurvey::Crossing> ClearViewSurvey::FindCrossings(const Path& road,
                                                                      const Path& lane,
                                                                      Vec2 vehicle) const {
  std::vector<Crossing> crossings;
  bool isInside = false;
  for (float distance = 0; distance <= road.track.Length() + 1; distance += 1) {
    const Footprint car = road.track.At(distance, _halfSize.x, _halfSize.y);
    const float along = lane.track.Locate(car.center);
    const Footprint way = lane.track.At(along, vehicle.x, vehicle.y);
    const bool isAcross = std::abs(glm::dot(car.heading, way.heading)) < 0.7f;
    const bool isInWay = distance <= road.track.Length() && isAcross && car.Overlaps(way);
    if (isInWay && !isInside) crossings.push_back({distance, distance});
    if (isInWay) crossings.back().to = distance;
    isInside = isInWay;
  }
  for (Crossing& crossing : crossings) {
    const Footprint car = road.track.At((crossing.from + crossing.to) / 2);
    crossing.middle = lane.track.Locate(car.center);
    // The vehicle's half length, and the car's half width as it lies across the lane.
    const Vec2 across = lane.track.At(crossing.middle).heading;
    const float sine = std::abs(car.heading.x * across.y - car.heading.y * across.x);
    crossing.reach = vehicle.x + _halfSize.y / std::max(sine, 0.5f);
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
  // A vehicle nearer than this comes within reach of the car before it is over the crossing.
  const float tooNear =
      crossing.middle - crossing.reach - laneSpeed * SecondsFromRest(crossing.to + 1 - stop);
  // A vehicle made nearer than that is too near as soon as it is there.
  if (tooNear < 0) return 0;
  float seen = tooNear;
  while (seen > 0 && tooNear - seen < laneSpeed * kEnough &&
         _sight.Sees(lane.track.At(seen, kCar.x, kCar.y), lane.HeightAt(seen))) {
    seen -= kLaneSpacing;
  }
  return std::clamp((tooNear - seen - kLaneSpacing) / laneSpeed, 0.0f, kEnough);
}

ClearView ClearViewSurvey::TimeRailway(const LevelVantor& level, const RailroadBarrier& barrier,
                                       const Path& road, const PlayerRoad& marks,
                                       float start) const {
  // The arm is laid level across the road when it is down, as the barrier is made.
  Node& arm = *barrier.BarrierTransform();
  const Vec3 raised = arm.LocalEulerAngles();
  arm.SetLocalEulerAngles({raised.x, raised.y, 0});
  const Vec3 heel = barrier.Parts().front()->GetNode().Position();
  const Vec3 tip = barrier.Parts().back()->GetNode().Position();
  arm.SetLocalEulerAngles(raised);
  const Vec2 along = Flat(tip) - Flat(heel);
  const Footprint down{(Flat(heel) + Flat(tip)) / 2.0f, glm::normalize(along),
                       glm::length(along) / 2 + kArmEnd.x, kArmEnd.y};

  const float armAt = road.track.Locate(down.center);
  const float stop = armAt - _halfSize.x - kArmEnd.y - kStandOff;
  const float lastStop = stop - BrakingFrom(marks, stop);
  const float swing =
      Content::Load<RailroadBarriersConfig>(StaticConfig::Path<RailroadBarriersConfig>())
          ->MovementBarrierTime();
  const Collider& trigger = *barrier.Trigger();
  const Vec2 sensor = Flat(trigger.GetNode().WorldMatrix() * Vec4(trigger.Center(), 1));

  ClearView least{kEnough, armAt, false, false, true};
  for (const auto& trains : level.TrainSpawners()) {
    const Path rails(*trains->Way());
    const float trainSpeed = trains->Speed()->Max() * RoadSurvey::kTraction;
    // Where the train's nose sets the trigger off.
    const float noseAtTrigger = rails.track.Locate(sensor);
    for (const Crossing& crossing : FindCrossings(road, rails, kTrain)) {
      if (crossing.from < armAt || crossing.from > armAt + RoadSurvey::kBarrierReach) continue;
      // From the trigger until the nose reaches the car, which the train hits soonest if the car
      // is then about to leave the rails behind it: that car passes the last stop soonest.
      const float arriving =
          (crossing.middle - crossing.reach + kTrain.x - noseAtTrigger) / trainSpeed;
      const float speed = SpeedAt(marks, crossing.from);
      const float downAtLastStop = arriving - swing - (crossing.to - lastStop) / speed;
      const float seconds = WarningBefore(road, marks, lastStop, start, [&](float before) {
        return before <= downAtLastStop && _sight.Sees(down, heel.y);
      });
      if (seconds < least.seconds) least.seconds = seconds;
    }
  }
  return least;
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
