#include "support/road/screen_outlook.h"

#include "engine/content/content.h"
#include "engine/scene/scene.h"
#include "road/layers.h"
#include "road/level/level_vantor.h"
#include "road/pursuit/chaser.h"
#include "road/railroad/railroad_barrier.h"
#include "road/railroad/railroad_barrier_destroyable.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "road/ways/way.h"
#include "support/road/road_survey.h"
#include "support/road/screen_sight.h"

namespace vantor {

namespace {

// How far back the sightings go from which a vehicle's way is judged, and how long one that has
// gone from view is still expected to be where it was going.
constexpr float kWindow = 0.4f;
constexpr float kMemory = 2;
// Faster than a person can follow, and faster than any vehicle turns.
constexpr float kMostTurn = 3;
// Seen further from where it was going than this, it is taken for another vehicle.
constexpr float kLeap = 4;
constexpr float kFastest = 40;
// A police car, as the player learns to judge one.
constexpr Vec2 kPursuerSize{2.6f, 1.1f};
// A pursuer further behind than this is no reason to hurry.
constexpr float kPursuitRange = 30;
// Above the post, a raised arm's tip stands higher than this.
constexpr float kArmRaised = 2.5f;
// A lowered arm blocks the road well beyond its own ends.
constexpr float kArmReach = 2;

float SignedAngle(Vec2 from, Vec2 to) {
  return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to));
}

}  // namespace

ScreenOutlook::ScreenOutlook(const LevelVantor& level, ScreenSight& sight)
    : _level(level), _sight(sight), _road(*level.PlayerWay()) {}

void ScreenOutlook::Watch() {
  _sight.Look();
  std::erase_if(_seen, [](const Seen& seen) {
    return !seen.node || Time::Now() - seen.sightings.back().time > kMemory;
  });

  for (const auto& vehicle : Scene::Root().GetComponentsInChildren<VehicleVantor>()) {
    // A train that the shield has melted is gone from the picture.
    if (vehicle->IsMe() || !vehicle->ModelParent()->Child(0).IsActive()) continue;
    See(vehicle->GetNode(), RoadSurvey::FootprintOf(*vehicle));
  }
  for (const Ref<Chaser>& chaser : _level.Chasers()) {
    Node& node = chaser->GetNode();
    const Footprint footprint{Flat(node.Position()), glm::normalize(Flat(node.Forward())),
                              kPursuerSize.x, kPursuerSize.y};
    See(node, footprint, true);
  }
  WatchBarriers();
}

std::vector<Outlook::Traffic> ScreenOutlook::Observe() {
  std::vector<Traffic> expected;
  expected.reserve(_seen.size());
  for (const Seen& seen : _seen) expected.push_back(seen.Expected());
  return expected;
}

std::optional<Outlook::Pursuit> ScreenOutlook::PursuitOf(VehicleVantorPresenter& car) const {
  const Vec2 position = Flat(car.GetNode().Position());
  const Vec2 heading = Flat(car.GetNode().Forward());
  for (const Seen& seen : _seen) {
    if (!seen.isPursuer) continue;
    const Traffic pursuer = seen.Expected();
    const Vec2 behind = position - pursuer.now.center;
    if (pursuer.speed < 1 || glm::length(behind) > kPursuitRange || glm::dot(behind, heading) < 0)
      continue;
    return Pursuit{glm::length(behind), pursuer.now.halfLength, pursuer.speed};
  }
  return std::nullopt;
}

void ScreenOutlook::See(Node& node, const Footprint& footprint, bool isPursuer) {
  if (!_sight.Sees(footprint, node.Position().y)) return;
  auto seen = std::ranges::find_if(_seen, [&](const Seen& each) { return each.node == &node; });
  if (seen == _seen.end()) {
    seen = _seen.insert(_seen.end(), {.node = Ref<Node>(&node), .isPursuer = isPursuer});
  } else {
    const Sighting& last = seen->sightings.back();
    const auto since = static_cast<float>(Time::Now() - last.time);
    if (glm::distance(last.footprint.center, footprint.center) > kLeap + kFastest * since) {
      seen->sightings.clear();
    }
  }

  seen->sightings.push_back({Time::Now(), footprint});
  while (Time::Now() - seen->sightings.front().time > kWindow) seen->sightings.pop_front();
  if (seen->Expected().speed > 1) _road.MarkCrossing(footprint);
}

// The arm is seen, down or up; the train that it stands for is not, until it shows.
void ScreenOutlook::WatchBarriers() {
  for (const Ref<RailroadBarrier>& barrier : _level.Barriers()) {
    const auto& parts = barrier->Parts();
    if (parts.empty() || parts.front()->GetNode().Layer() == Layers::Parallel()) continue;
    const Vec3 heel = parts.front()->GetNode().Position();
    const Vec3 tip = parts.back()->GetNode().Position();
    const Vec2 along = Flat(tip) - Flat(heel);
    const float length = glm::length(along);
    const bool isDown = tip.y - barrier->GetNode().Position().y < kArmRaised && length > 1;
    const Footprint arm{(Flat(heel) + Flat(tip)) / 2.0f, isDown ? along / length : Vec2(1, 0),
                        length / 2 + kArmReach, 0.5f};
    if (isDown) {
      See(*barrier->BarrierTransform(), arm);
    } else if (_sight.Sees(arm, heel.y)) {
      std::erase_if(_seen,
                    [&](const Seen& seen) { return seen.node == barrier->BarrierTransform(); });
    }
  }
}

Outlook::Traffic ScreenOutlook::Seen::Expected() const {
  const Sighting& first = sightings.front();
  const Sighting& last = sightings.back();
  Traffic expected{.now = last.footprint};
  const auto span = static_cast<float>(last.time - first.time);
  if (span > 0) {
    expected.velocity = (last.footprint.center - first.footprint.center) / span;
    expected.speed = glm::length(expected.velocity);
    const float turn = SignedAngle(first.footprint.heading, last.footprint.heading) / span;
    expected.turnRate = Clamp(turn, -kMostTurn, kMostTurn);
  }
  expected.now = expected.After(static_cast<float>(Time::Now() - last.time));
  return expected;
}

}  // namespace vantor
