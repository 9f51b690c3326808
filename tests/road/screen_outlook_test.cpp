/*
 * Checks what an observer can know of the traffic when it sees only the uncovered part of the
 * picture. Cars or trains cross the road ahead of a standing player, and an outlook is fed by a
 * call of Watch() in each frame. What it then reports is compared with the true places of the
 * vehicles in the scene, or with the state of a barrier's arm.
 */
#include "support/road/screen_outlook.h"

#include "road/camera/gameplay_camera_service.h"
#include "road/railroad/railroad_barrier.h"
#include "road/vehicles/vehicle_vantor.h"
#include "support/road/road_survey.h"
#include "support/road/screen_sight.h"
#include "support/road/stage_fixture.h"

namespace vantor {
namespace {

// In pixels of the 540 by 960 picture.
constexpr Rect kWholePicture{{0, 0}, {540, 960}};
// Position first, then size: x from 270 to 540 over the full height.
constexpr Rect kRightHalf{{270, 0}, {270, 960}};

// Traffic across the road ahead of a car that stands at the start, watched through the camera.
class ScreenOutlookTest : public StageFixture {
 protected:
  void LoadCars() {
    Load(R"("spawners": ["Cars"])",
         CrossingAt(30, "Cars", R"("SpawnVantor": {"speed": {"min": 10, "max": 10}})"));
  }

  void LoadTrains() {
    Load(
        R"("barriers": ["Gate"], "trainSpawners": ["Trains"])",
        R"({"name": "Gate", "include": "Props/Barrier", "position": [3, 0, 24], "components":
             {"BoxCollider": {"center": [-15, 1, 6], "size": [1, 2, 2]}}},)" +
            CrossingAt(30, "Trains", R"("TrainSpawner": {"speed": {"max": 20}, "cycleDelay": 3})"));
    // Which opens the arm.
    _road->Restart();
  }

  // Each outlook refers to its sight, so both live behind pointers that stay put when the vectors
  // grow. The sights are declared before the outlooks and therefore outlive them.
  ScreenOutlook& Watching(std::vector<Rect> covers) {
    _sights.push_back(std::make_unique<ScreenSight>(_road->Camera().GameplayCamera(), covers));
    return *_outlooks.emplace_back(
        std::make_unique<ScreenOutlook>(_road->Level(), *_sights.back()));
  }

  // Shows the current frame to every outlook made so far and only then moves on, so that they all
  // judge the same moments.
  void Watch(float seconds) {
    for (const double end = Time::Now() + seconds; !Time::HasReached(end); _engine.RunFrames()) {
      for (const auto& outlook : _outlooks) outlook->Watch();
    }
  }

  // The truth to compare with, taken from the scene whether or not the camera sees it. The
  // player's own car is left out.
  static std::vector<Vec2> WhereTrafficIs() {
    std::vector<Vec2> places;
    for (const auto& vehicle : Scene::Root().GetComponentsInChildren<VehicleVantor>()) {
      if (!vehicle->IsMe()) places.push_back(RoadSurvey::FootprintOf(*vehicle).center);
    }
    return places;
  }

  static bool IsNear(Vec2 place, const std::vector<Vec2>& places, float within) {
    return std::ranges::any_of(places,
                               [&](Vec2 each) { return glm::distance(each, place) < within; });
  }

  std::vector<std::unique_ptr<ScreenSight>> _sights;
  std::vector<std::unique_ptr<ScreenOutlook>> _outlooks;
};

TEST_F(ScreenOutlookTest, KnowsOnlyTheTrafficInViewAndExpectsItToGoOnAsItWent) {
  LoadCars();
  ScreenOutlook& open = Watching({});
  // Has the same traffic before it as the open one, so anything it reported could not have come
  // from sight.
  ScreenOutlook& blind = Watching({kWholePicture});
  Watch(3);

  EXPECT_THAT(blind.Observe(), testing::IsEmpty());
  const std::vector<Outlook::Traffic> seen = open.Observe();
  ASSERT_THAT(seen, testing::Not(testing::IsEmpty()));
  std::vector<Vec2> expected;
  for (const Outlook::Traffic& car : seen) {
    EXPECT_NEAR(car.speed, 10 * RoadSurvey::kTraction, 0.5f);
    // The y of a flat vector is the world's z, which runs along the road.
    EXPECT_NEAR(car.velocity.y, 0, 0.3f) << "it goes across";
    // Where the car should be one second from now; the watch of one second below lets the real
    // traffic get there.
    expected.push_back(car.After(1).center);
  }

  Watch(1);
  const std::vector<Vec2> places = WhereTrafficIs();
  for (const Vec2& place : expected) EXPECT_TRUE(IsNear(place, places, 1)) << place.x;
}

TEST_F(ScreenOutlookTest, RemembersACarThatGoesUnderACoverForAWhile) {
  LoadCars();
  ScreenOutlook& outlook = Watching({kRightHalf});
  const auto isUnderTheCover = [] {
    // Far enough to the right of the road's middle to be behind the covered half.
    return std::ranges::any_of(WhereTrafficIs(), [](Vec2 car) { return car.x > 8 && car.x < 12; });
  };
  // Watch() runs for a fixed time, so here the condition itself feeds the outlook while it waits.
  ASSERT_TRUE(_engine.RunUntil([&] {
    outlook.Watch();
    return isUnderTheCover();
  }));

  std::vector<Vec2> expected;
  for (const Outlook::Traffic& car : outlook.Observe()) expected.push_back(car.now.center);
  EXPECT_TRUE(std::ranges::any_of(WhereTrafficIs(),
                                  [&](Vec2 car) { return car.x > 8 && IsNear(car, expected, 1); }));

  // By then it would be 30 m on; a car has to have left the open half within 2 s to be remembered.
  Watch(2.5f);
  // The car from before would be beyond 22 by now, while one that has gone under since may still
  // be remembered nearer by.
  for (const Outlook::Traffic& car : outlook.Observe()) EXPECT_LT(car.now.center.x, 22);
}

TEST_F(ScreenOutlookTest, TakesALoweredArmForSomethingInTheWayUntilItRises) {
  LoadTrains();
  ScreenOutlook& outlook = Watching({});
  RailroadBarrier& gate = *_road->Level().Barriers().front();
  const auto isInTheWay = [&] {
    return std::ranges::any_of(outlook.Observe(), [](const Outlook::Traffic& thing) {
      // A patch of 2 by 2 in the middle of the road at the gate's z of 24. The speed limit keeps
      // passing trains from being taken for the arm.
      const Footprint lane{{0, 24}, {0, 1}, 1, 1};
      return thing.speed < 0.5f && thing.now.Overlaps(lane);
    });
  };
  const auto isLowered = [&] { return gate.BarrierTransform()->LocalEulerAngles().z < 1; };

  Watch(1);
  // The raised arm must not count, or the check after the lowering would prove nothing.
  EXPECT_FALSE(isInTheWay());
  ASSERT_TRUE(_engine.RunUntil([&] {
    outlook.Watch();
    return isLowered();
  }));
  Watch(0.5f);
  EXPECT_TRUE(isInTheWay());

  ASSERT_TRUE(_engine.RunUntil([&] {
    outlook.Watch();
    return !isLowered();
  }));
  Watch(0.5f);
  EXPECT_FALSE(isInTheWay());
}

}  // namespace
}  // namespace vantor
