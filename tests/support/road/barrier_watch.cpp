/*
 * Counts trains that pass over the road at a crossing, and those of them that did so while the
 * barrier's arm was not down. It looks once after each late update, at the level then loaded, and
 * surveys that level's road and barriers when it is a new one. A passage per train carries what
 * was seen from frame to frame, so that a train on the road for many frames counts once.
 */
#include "support/road/barrier_watch.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "foundations/update_service.h"
#include "road/layers.h"
#include "road/level/level_vantor.h"
#include "road/level/levels_service.h"
#include "road/railroad/railroad_barrier.h"
#include "road/railroad/railroad_barrier_destroyable.h"
#include "road/vehicles/vehicle_vantor.h"
#include "support/road/road_survey.h"

namespace vantor {

namespace {

// Of the road from kerb to kerb, and along it, more than a slanted train covers.
constexpr float kRoadHalfWidth = 4;
constexpr float kRoadReach = 15;
// Metres by which the tip of a lowered arm may stand higher than its heel.
constexpr float kLevel = 0.1f;

bool IsDown(const RailroadBarrier& barrier) {
  // Judges the arm by the heights of its first and last parts, so the parts must be in order from
  // heel to tip.
  const float heel = barrier.Parts().front()->GetNode().Position().y;
  const float tip = barrier.Parts().back()->GetNode().Position().y;
  return std::abs(tip - heel) < kLevel;
}

bool IsBroken(const RailroadBarrier& barrier) {
  return barrier.Parts().front()->GetNode().Layer() == Layers::Parallel();
}

}  // namespace

BarrierWatch::BarrierWatch(IUpdateService& update, LevelsService& levels) : _levels(levels) {
  _frames = update.OnLateUpdate.Add([this](float) { Look(); });
}

void BarrierWatch::Survey(LevelVantor& level) {
  _surveyed = &level;
  _road = std::make_unique<Track>(*level.PlayerWay());
  // Crossings and passages refer to the barriers and vehicles of the level surveyed before, so
  // both are emptied.
  _crossings.clear();
  for (const auto& barrier : level.Barriers()) {
    _crossings.push_back({barrier, _road->Locate(Flat(barrier->GetNode().Position()))});
  }
  _passages.clear();
}

const BarrierWatch::Crossing* BarrierWatch::CrossingAt(float distance) const {
  for (const Crossing& crossing : _crossings) {
    // A crossing reaches only forward from its barrier along the player's way, both ends included.
    // Where two overlap, the first in the level's order is taken.
    if (distance >= crossing.at && distance <= crossing.at + RoadSurvey::kBarrierReach)
      return &crossing;
  }
  return nullptr;
}

void BarrierWatch::Look() {
  const Ref<LevelVantor>& level = _levels.Level();
  if (!level) return;
  // A level loaded later may take the place of one that has gone.
  if (!_surveyed || _surveyed.Get() != level.Get()) Survey(*level);

  for (const auto& vehicle : Scene::Root().GetComponentsInChildren<VehicleVantor>()) {
    const Node& node = vehicle->GetNode();
    if (vehicle->IsMe() || node.Layer() != Layers::Train()) continue;
    const Footprint train = RoadSurvey::FootprintOf(*vehicle);
    const float distance = _road->Locate(train.center);
    const bool isOnRoad = train.Overlaps(_road->At(distance, kRoadReach, kRoadHalfWidth));
    const Crossing* crossing = CrossingAt(distance);
    Passage& passage = _passages[&node];
    if (!isOnRoad || !crossing || !crossing->barrier || IsBroken(*crossing->barrier)) {
      // Ends the passage, so a train that comes onto the road again counts as another. A barrier
      // that is gone or broken ends it too, and its open arm is not held against it.
      passage = {};
      continue;
    }
    if (!passage.isOnRoad) ++_trains;
    passage.isOnRoad = true;
    // Checked in every frame of the passage, so an arm that lifts while the train is still
    // crossing counts too, but once at most.
    if (!passage.sawOpenArm && !IsDown(*crossing->barrier)) {
      passage.sawOpenArm = true;
      ++_pastOpenArm;
    }
  }
}

}  // namespace vantor
