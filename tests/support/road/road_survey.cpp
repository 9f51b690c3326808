#include "support/road/road_survey.h"

#include "data/stats/settings.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "road/layers.h"
#include "road/level/level_vantor.h"
#include "road/spawners/spawn_vantor.h"
#include "road/spawners/train_spawner.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"

namespace vantor {

namespace {

// Half the length and width of the largest of each.
constexpr Vec2 kCarSize{2.7f, 1.05f};
constexpr Vec2 kTrainSize{13, 1.35f};

constexpr int kJumpRunUp = 28;
constexpr int kJumpLanding = 14;

}  // namespace

Footprint RoadSurvey::Traffic::After(float seconds) const {
  return track ? track->At(distance + speed * seconds, now.halfLength, now.halfWidth) : now;
}

RoadSurvey::RoadSurvey(const LevelVantor& level)
    : _road(*level.PlayerWay()), _metres(CeilToInt(_road.Length()) + 1) {
  for (const auto& cars : level.Spawners()) {
    _flows.push_back({Track(*cars->Way()), cars->Speed()->Max() * kTraction});
  }
  for (const auto& trains : level.TrainSpawners()) {
    _flows.push_back({Track(*trains->Way()), trains->Speed()->Max() * kTraction, true,
                      trains->CycleDelay(), Time::Now()});
  }

  MarkZones(*level.PlayerWay());
  for (const Flow& flow : _flows) MarkCrossings(flow);
  MarkJumps();
}

Footprint RoadSurvey::FootprintOf(const VehicleVantor& vehicle) {
  const Node& node = vehicle.GetNode();
  const auto body = vehicle.ModelParent()->FindDescendant("body")->GetComponent<MeshRenderer>();
  const Bounds& bounds = body->SharedMesh()->Bounds();
  const Vec3 reach = bounds.extents + glm::abs(bounds.center);
  return {Flat(node.Position()), glm::normalize(Flat(node.Forward())), reach.z, reach.x};
}

const RoadSurvey::Metre& RoadSurvey::At(float distance) const {
  return _metres[Clamp<int>(RoundToInt(distance), 0, _metres.size() - 1)];
}

std::vector<RoadSurvey::Traffic> RoadSurvey::Observe() {
  std::vector<Traffic> seen;
  for (const auto& vehicle : Scene::Root().GetComponentsInChildren<VehicleVantor>()) {
    const Node& node = vehicle->GetNode();
    // A train that the shield has melted is still there, without its model.
    if (vehicle->IsMe() || !vehicle->ModelParent()->Child(0).IsActive()) continue;

    Traffic& traffic = seen.emplace_back();
    traffic.now = FootprintOf(*vehicle);

    Flow* flow = node.Layer() == Layers::Crashed() ? nullptr : FlowUnder(traffic.now);
    if (!flow) continue;
    flow->lastSeen = Time::Now();
    traffic.distance = flow->track.Locate(traffic.now.center);
    if (vehicle->Magnitude() < flow->speed / 2 && traffic.distance > 1) continue;
    traffic.track = &flow->track;
    traffic.speed = flow->speed;
  }

  // A train is too quick to wait until it shows.
  for (const Flow& flow : _flows) {
    const auto empty = static_cast<float>(Time::Now() - flow.lastSeen);
    if (!flow.isRailway || empty == 0 || empty > flow.pause + 0.2f) continue;
    seen.push_back({&flow.track, (empty - flow.pause) * flow.speed, flow.speed,
                    flow.track.At(0, kTrainSize.x, kTrainSize.y)});
  }
  return seen;
}

void RoadSurvey::MarkZones(Way& way) {
  for (int i = 1; i < way.Count(); ++i) {
    const Waypoint& waypoint = *way.At(i);
    if (!waypoint.CheckOnChange()) continue;
    // A waypoint's limit holds while it is the one ahead.
    const int from = std::max(RoundToInt(_road.DistanceOfWaypoint(i - 1) - waypoint.Radius()), 0);
    const int to = RoundToInt(_road.DistanceOfWaypoint(i) - waypoint.Radius());
    for (int metre = from; metre < to; ++metre) {
      _metres[metre].speedLimit = waypoint.Settings()->Get(SettingName::Speed)->Current();
    }
  }
}

void RoadSurvey::MarkCrossings(const Flow& flow) {
  for (int metre = 0; metre < std::ssize(_metres); ++metre) {
    const Footprint car = _road.At(static_cast<float>(metre), kCarSize.x, kCarSize.y);
    const Footprint lane = flow.track.At(flow.track.Locate(car.center), kCarSize.x, kTrainSize.y);
    const bool isAcross = std::abs(glm::dot(car.heading, lane.heading)) < 0.7f;
    if (isAcross && car.Overlaps(lane)) _metres[metre].isCrossing = true;
  }
}

void RoadSurvey::MarkJumps() {
  const int count = static_cast<int>(_metres.size());
  for (int metre = 0; metre < count; ++metre) {
    const Vec2 point = _road.At(static_cast<float>(metre)).center;
    if (Physics::Raycast({{point.x, 5, point.y}, -kUp}, 5.5f, Mask::BridgeAndDefault())) continue;
    for (int i = std::max(metre - kJumpRunUp, 0); i < std::min(metre + kJumpLanding, count); ++i) {
      _metres[i].isJump = true;
    }
  }
}

RoadSurvey::Flow* RoadSurvey::FlowUnder(const Footprint& vehicle) {
  Flow* nearest = nullptr;
  float leastGap = 3;
  for (Flow& flow : _flows) {
    const Footprint lane = flow.track.At(flow.track.Locate(vehicle.center));
    const float gap = glm::distance(lane.center, vehicle.center);
    if (gap >= leastGap || glm::dot(lane.heading, vehicle.heading) < 0) continue;
    leastGap = gap;
    nearest = &flow;
  }
  return nearest;
}

}  // namespace vantor
