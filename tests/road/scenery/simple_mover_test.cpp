/*
 * Spawns movers that carry an object along a way or towards a target, and follows the object's
 * position from frame to frame. The way is a square with sides of 9 and waypoints 0 to 3 at its
 * corners, so the nearest waypoint tells how far round the object has come.
 */
#include "road/scenery/simple_mover.h"

#include <gmock/gmock.h>

#include "road/ways/way.h"
#include "road/ways/waypoint.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

class SceneryMover : public testing::Test {
 protected:
  // The movers name this template as "@Walker", so it has to exist before the first spawn.
  SceneryMover() { _engine.WriteContent("Walker", "{}"); }

  // With a way around a square, and a node "Goal" 10 ahead.
  Ref<SimpleMover> Spawn(std::string fields, std::string mode = "Cycle") {
    const Ref<Node> node = _engine.Spawn(R"({"components": {"SimpleMover": {)" + fields + R"(}},
        "children": [{"name": "Goal", "position": [0, 0, 10]},
          {"name": "Way", "components": {"Way": {"mode": ")" +
                                         mode + R"("}}, "children": [
            {"components": {"Waypoint": {"index": 0, "radius": 1}}},
            {"position": [0, 0, 9], "components": {"Waypoint": {"index": 1, "radius": 1}}},
            {"position": [9, 0, 9], "components": {"Waypoint": {"index": 2, "radius": 1}}},
            {"position": [9, 0, 0], "components": {"Waypoint": {"index": 3, "radius": 1}}}]}]})");
    _engine.RunFrames();
    return node->GetComponent<SimpleMover>();
  }

  // Measures from the carried object, as the mover's own node need not be where that is.
  static int NearestWaypoint(const SimpleMover& mover) {
    const auto way = mover.GetNode().GetComponentInChildren<Way>();
    return way->GetNear(mover.MoveObject()->Position())->Index();
  }

  EngineHarness _engine;
};

TEST_F(SceneryMover, GoesOnAsItsWaysModeSays) {
  // All start at waypoint 2. After 3, PingPong turns back to 2, Cycle wraps round to 0 and OneWay
  // stays.
  const std::pair<std::string, std::vector<int>> kCases[] = {
      {"PingPong", {2, 3, 2, 1, 0, 1}}, {"Cycle", {2, 3, 0, 1, 2, 3}}, {"OneWay", {2, 3}}};
  for (const auto& [mode, expected] : kCases) {
    const auto mover = Spawn(R"("way": "Way", "randomObjects": ["@Walker"], "defaultPoint": 2,
                                "speed": 9, "rotationSpeed": 30)",
                             mode);
    std::vector<int> visited;
    // An index is noted only when it changes. OneWay gets no further than two entries, so it runs
    // through all 600 frames, which also shows that it does not set off again.
    for (int frame = 0; frame < 600 && visited.size() < 6; ++frame, _engine.RunFrames()) {
      const int nearest = NearestWaypoint(*mover);
      if (visited.empty() || visited.back() != nearest) visited.push_back(nearest);
    }
    EXPECT_EQ(visited, expected) << mode;
  }
}

TEST_F(SceneryMover, AStartOutsideTheWayIsDrawnByChance) {
  // One index below and one above the valid 0 to 3.
  for (const std::string point : {"-5", "7"}) {
    std::set<int> starts;
    // If the four starts are equally likely, twenty draws that hit two or fewer come about six
    // times in a million.
    for (int i = 0; i < 20; ++i) {
      starts.insert(NearestWaypoint(
          *Spawn(R"("way": "Way", "randomObjects": ["@Walker"], "defaultPoint": )" + point)));
    }
    EXPECT_GT(starts.size(), 2u);
  }
  EXPECT_THAT(_engine.Logged().Errors(), testing::IsEmpty());
}

TEST_F(SceneryMover, StopsItsSpeedShortOfATarget) {
  const auto mover = Spawn(R"("target": "Goal", "randomObjects": ["@Walker"], "speed": 3)");
  _engine.RunSeconds(5);
  // The goal is at 10 and the speed is 3, so it halts at 10 - 3 = 7.
  EXPECT_NEAR(mover->MoveObject()->Position().z, 7, 0.1f);
}

TEST_F(SceneryMover, WithoutTemplatesComplainsOnce) {
  Spawn(R"("way": "Way")");
  // Further frames, to show that the error is not logged in each of them.
  _engine.RunFrames(5);
  EXPECT_EQ(_engine.Logged().Errors().size(), 1u);
}

}  // namespace
}  // namespace vantor
