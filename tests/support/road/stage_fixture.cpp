/*
 * Writes a one-level stage as JSON content and drives the player's car on it. Load puts the
 * ground, the player's way and the caller's nodes into the content and then builds the road
 * harness, so it has to come before DriveToZ and RunUntilStop, which read that harness.
 */
#include "support/road/stage_fixture.h"

#include <fmt/format.h>

namespace vantor {

namespace {

std::string WayJson(std::string_view name, Vec3 from, Vec3 direction, int length) {
  std::vector<std::string> waypoints;
  // The end is included: a length of 60 gives 13 waypoints, with index 0 to 12 and distances 0 to
  // 60.
  for (int along = 0; along <= length; along += 5) {
    const Vec3 at = from + direction * static_cast<float>(along);
    waypoints.push_back(fmt::format(
        R"({{"position": [{}, 0, {}], "components": {{"Waypoint":
            {{"index": {}, "direction": [{}, 0, {}], "distanceFromStart": {}}}}}}})",
        at.x, at.z, waypoints.size(), direction.x, direction.z, along));
  }
  return fmt::format(R"({{"name": "{}", "components": {{"Way": {{}}}}, "children": [{}]}})", name,
                     fmt::join(waypoints, ","));
}

}  // namespace

StageFixture::~StageFixture() { EXPECT_THAT(_engine.Logged().Errors(), testing::IsEmpty()); }

void StageFixture::Load(std::string_view lists, std::string_view actors) {
  // Puts the comma before the caller's JSON only when there is some, so that empty arguments still
  // leave valid JSON.
  const auto following = [](std::string_view json) {
    return json.empty() ? "" : fmt::format(", {}", json);
  };
  _engine.WriteContent(
      "Prefabs/Stages/stages.0",
      fmt::format(R"({{"components": {{"LevelVantor": {{"playerWay": "PlayerWay"{}}}}},
                      "children": [{{"position": [0, -3, 100],
                                     "components": {{"BoxCollider": {{"size": [200, 6, 300]}}}}}},
                                   {}{}]}})",
                  following(lists), WayJson("PlayerWay", {}, kForward, 200), following(actors)));
  _road.emplace(_engine);
}

std::string StageFixture::CrossingAt(float z, std::string_view name, std::string_view components) {
  return fmt::format(R"({{"name": "{}", "components": {{{}}}, "children": [{}]}})", name,
                     components, WayJson("Way", {-30, 0, z}, kRight, 60));
}

void StageFixture::DriveToZ(float z) {
  // The press comes first, as the car is expected to reach z within the limit of 30.
  _engine.Press({270, 480});
  EXPECT_TRUE(_engine.RunUntil([&] { return _road->Position().z >= z; }, 30));
}

bool StageFixture::RunUntilStop() {
  // Compares with the count at the start, so stops from earlier in the test do not end the wait.
  const size_t before = _road->Stops().size();
  return _engine.RunUntil([&] { return _road->Stops().size() > before; }, 60);
}

}  // namespace vantor
