/*
 * Predicts traffic from the level's own spawners. The constructor turns each car and train spawner
 * into a Flow, a track with the speed really driven on it, and marks where the flows cross the
 * player's way. Observe then pairs vehicles in the scene with the flow under them and adds the
 * trains that are due, while PursuitOf works from the level's chasers alone. What Observe returns
 * points into _flows, which is filled only in the constructor, so the entries must not outlive the
 * survey.
 */
#include "support/road/road_survey.h"

#include "engine/content/content.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "road/layers.h"
#include "road/level/level_vantor.h"
#include "road/pursuit/chaser.h"
#include "road/spawners/spawn_vantor.h"
#include "road/spawners/train_spawner.h"
#include "road/vehicles/configs/chaser_movement_config.h"
#include "road/vehicles/configs/vehicles_configs_provider.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"

namespace vantor {

namespace {

// A pursuer further behind than this is no reason to hurry.
constexpr float kPursuitRange = 30;

// Of a model's body from the middle of the vehicle that wears it, in its own axes.
Vec3 ReachOf(Node& model) {
  // The result is used unchecked, so a vehicle's model must have a descendant named body with a
  // MeshRenderer.
  const auto body = model.FindDescendant("body")->GetComponent<MeshRenderer>();
  const Bounds& bounds = body->SharedMesh()->Bounds();
  // A footprint is symmetric but the mesh may sit off centre, so the offset is added on both
  // sides: an extent of 2.5 with its centre at -0.2 gives a reach of 2.7.
  return bounds.extents + glm::abs(bounds.center);
}

}  // namespace

RoadSurvey::RoadSurvey(const LevelVantor& level) : _level(level), _road(*level.PlayerWay()) {
  for (const auto& cars : level.Spawners()) {
    // A set maximum of 20 becomes 18.4 here.
    _flows.push_back({Track(*cars->Way()), cars->Speed()->Max() * kTraction});
  }
  for (const auto& trains : level.TrainSpawners()) {
    // Starting the clock now treats the railway as if a train had just been seen, so the first is
    // expected one pause later.
    _flows.push_back({Track(*trains->Way()), trains->Speed()->Max() * kTraction, true,
                      trains->CycleDelay(), Time::Now()});
  }

  for (const Flow& flow : _flows) MarkCrossings(flow);
}

// The model's z runs along the vehicle and its x across. Height is dropped, so the forward axis
// must not point straight up, or no heading is left to normalise.
Footprint RoadSurvey::FootprintOf(const VehicleVantor& vehicle) {
  const Node& node = vehicle.GetNode();
  const Vec3 reach = ReachOf(*vehicle.ModelParent());
  return {Flat(node.Position()), glm::normalize(Flat(node.Forward())), reach.z, reach.x};
}

std::vector<Outlook::Traffic> RoadSurvey::Observe() {
  std::vector<Traffic> seen;
  for (const auto& vehicle : Scene::Root().GetComponentsInChildren<VehicleVantor>()) {
    const Node& node = vehicle->GetNode();
    // A train that the shield has melted is still there, without its model.
    if (vehicle->IsMe() || !vehicle->ModelParent()->Child(0).IsActive()) continue;

    Traffic& traffic = seen.emplace_back();
    // The present footprint is set for every entry; track, distance and speed follow only for a
    // vehicle that goes along with its flow.
    traffic.now = FootprintOf(*vehicle);

    // A wreck no longer follows its way, so it gets no flow.
    Flow* flow = node.Layer() == Layers::Crashed() ? nullptr : FlowUnder(traffic.now);
    if (!flow) continue;
    // Set before the speed test, so even a train that has stopped restarts the wait for the next.
    flow->lastSeen = Time::Now();
    traffic.distance = flow->track.Locate(traffic.now.center);
    // Below half the flow's speed, say under 9.2 on a flow of 18.4, a vehicle is not expected to
    // go on along the track. Within the track's first metre its speed is ignored.
    if (vehicle->Magnitude() < flow->speed / 2 && traffic.distance > 1) continue;
    traffic.track = &flow->track;
    traffic.speed = flow->speed;
  }

  // A train is too quick to wait until it shows.
  for (const Flow& flow : _flows) {
    const auto empty = static_cast<float>(Time::Now() - flow.lastSeen);
    // A zero means that the loop above has just found a vehicle on the flow, so no second train is
    // made up beside it. The forecast lapses 0.2 seconds after the train was due.
    if (!flow.isRailway || empty == 0 || empty > flow.pause + 0.2f) continue;
    seen.push_back({.track = &flow.track,
                    .distance = (empty - flow.pause) * flow.speed,
                    .speed = flow.speed,
                    .now = flow.track.At(0, kTrainSize.x, kTrainSize.y)});
  }
  return seen;
}

std::optional<Outlook::Pursuit> RoadSurvey::PursuitOf(VehicleVantorPresenter& car) const {
  const Vec2 position = Flat(car.GetNode().Position());
  const Vec2 heading = Flat(car.GetNode().Forward());
  for (const Ref<Chaser>& chaser : _level.Chasers()) {
    const Vec2 behind = position - Flat(chaser->GetNode().Position());
    const float speed = glm::length(Flat(chaser->Rigidbody()->Velocity()));
    // The vector runs from the pursuer to the car, so a negative product with the heading means
    // that the pursuer is in front. The first chaser to pass is reported, which need not be the
    // nearest.
    if (speed < 1 || glm::length(behind) > kPursuitRange || glm::dot(behind, heading) < 0) continue;
    const auto configs = Content::Load<VehiclesConfigsProvider>("Configs/VehiclesConfigsProvider");
    const ChaserMovementConfig& config = *configs->ChaserMovementConfig();
    const float topSpeed = car.Speed().Max();
    const Following following{
        .nearest = config.MinChasingDistance(),
        .least = topSpeed * config.MaxChasingTargetSpeedMultiplier(),
        .most = topSpeed,
        .gain = config.SpeedAcceleration(),
        .loss = config.SpeedReduction(),
    };
    return Pursuit{glm::length(behind), ReachOf(*chaser->ModelParent()).z, speed, following};
  }
  return std::nullopt;
}

// Samples the player's way at each whole metre and places a vehicle on the flow where Locate puts
// that metre. It is as long as a car but as wide as a train; the steps along the way, not its
// length, cover the crossing.
void RoadSurvey::MarkCrossings(const Flow& flow) {
  const Track& line = _road.Line();
  for (float metre = 0; metre <= line.Length(); ++metre) {
    const Vec2 car = line.At(metre).center;
    _road.MarkCrossing(flow.track.At(flow.track.Locate(car), kCarSize.x, kTrainSize.y));
  }
}

// Picks the closest flow less than 3 metres away that runs the vehicle's way. A lane 0.4 metres
// off in the opposite direction loses to one 1.2 metres off in the same direction. Null when none
// qualifies.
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
