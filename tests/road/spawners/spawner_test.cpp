/*
 * Runs car and train spawners on a one-crossing level and judges them by the traffic on the road
 * after a given time. A test first loads its level with the spawner fields it wants to change,
 * then lets the engine's clock run. The helpers read the live traffic, so they depend on what has
 * been spawned so far, and crashing the leader needs at least one vehicle on the road.
 */
#include "road/layers.h"
#include "road/spawners/spawn_vantor.h"
#include "road/vehicles/vehicle_vantor.h"
#include "support/road/stage_fixture.h"

namespace vantor {
namespace {

using testing::DoubleNear;
using testing::Pointwise;

class Spawners : public StageFixture {
 protected:
  // The fields are spliced into the component's JSON, so an empty string overrides nothing.
  void LoadCars(std::string fields) {
    Load(R"("spawners": ["Cars"])", CrossingAt(40, "Cars", "\"SpawnVantor\": {" + fields + "}"));
  }

  // The seconds from each departure to the next, within that time.
  std::vector<double> DepartureGaps(float seconds) {
    std::vector<double> gaps;
    std::optional<double> last;
    // Starts as taken, so a vehicle already standing at the start is not counted as a departure.
    bool wasTaken = true;
    for (const double end = Time::Now() + seconds; !Time::HasReached(end); _engine.RunFrames()) {
      const bool isTaken = std::ranges::any_of(
          RoadHarness::Traffic(), [](const auto& vehicle) { return vehicle->Position().x < -29; });
      if (isTaken && !wasTaken) {
        if (last) gaps.push_back(Time::Now() - *last);
        last = Time::Now();
      }
      wasTaken = isTaken;
    }
    return gaps;
  }

  // As if it had fallen into a river.
  static void CrashLeader() {
    const auto traffic = RoadHarness::Traffic();
    // Traffic drives towards greater x, so the greatest x is the leader. The range must not be
    // empty.
    const auto leader = std::ranges::max(traffic, {}, [](auto& car) { return car->Position().x; });
    leader->GetComponent<VehicleVantor>()->DeathTriggerActivated.Raise();
  }

  static int CountMoving() {
    return static_cast<int>(std::ranges::count_if(RoadHarness::Traffic(), [](const Ref<Node>& car) {
      return car->GetComponent<VehicleVantor>()->Magnitude() > 1;
    }));
  }
};

TEST_F(Spawners, CarsComeInBatchesAndAtLeastASecondApart) {
  // The drawn delays of 0.2 to 0.5 are raised to a full second, and a new batch adds the cycle
  // delay: 1 + 2 = 3. Cars leave at 0, 1, 2, 5, 6, 7 and 10 seconds. The one at 0 is not counted,
  // which leaves the gaps 1, 3, 1, 1, 3.
  LoadCars(R"("count": 3, "cycles": 9, "spawnDelay": {"min": 0.2, "max": 0.5},
              "cycleDelay": {"min": 2, "max": 2})");
  EXPECT_THAT(DepartureGaps(10.5f), Pointwise(DoubleNear(0.05), {1.0, 3.0, 1.0, 1.0, 3.0}));
}

TEST_F(Spawners, CarsAreReusedAcrossRunsAndRestarts) {
  LoadCars("");
  _engine.RunSeconds(12);
  const int made = Scene::Find("VantorSpawned")->ChildCount();
  _road->Restart();
  EXPECT_EQ(RoadHarness::Traffic().size(), 1u);
  // Longer than the first run, so a spawner that made new cars after the restart would push the
  // count up.
  _engine.RunSeconds(20);
  EXPECT_EQ(Scene::Find("VantorSpawned")->ChildCount(), made);
}

TEST_F(Spawners, ACrashHaltsItsLaneUntilTheReviveAndNewCarsWaitForAnEmptyRoad) {
  LoadCars("");
  _engine.RunSeconds(3.5f);
  CrashLeader();
  _engine.RunSeconds(4);
  EXPECT_EQ(RoadHarness::Traffic().size(), 3u);
  EXPECT_EQ(CountMoving(), 0);

  _road->Revive();
  _engine.RunSeconds(2);
  // The wreck is gone and the two others drive on, but no new car has joined them yet.
  EXPECT_EQ(RoadHarness::Traffic().size(), 2u);
  EXPECT_EQ(CountMoving(), 2);
  _engine.RunSeconds(8);
  EXPECT_GE(CountMoving(), 3);
}

TEST_F(Spawners, OnlyAStoppedSpawnerCanBeForced) {
  LoadCars("");
  Node& spawner = _road->Level().Spawners().front()->GetNode();
  _engine.RunSeconds(1);
  spawner.Invoke("ForceToSpawn");
  _engine.RunFrames(3);
  EXPECT_EQ(RoadHarness::Traffic().size(), 1u);

  CrashLeader();
  spawner.Invoke("ForceToSpawn");
  _engine.RunFrames(3);
  EXPECT_EQ(RoadHarness::Traffic().size(), 2u);
}

TEST_F(Spawners, ADisabledSpawnerWaitsForTheFirstRestart) {
  LoadCars(R"("enabled": false)");
  _engine.RunSeconds(2);
  EXPECT_TRUE(RoadHarness::Traffic().empty());
  _road->Restart();
  EXPECT_EQ(RoadHarness::Traffic().size(), 1u);
}

TEST_F(Spawners, TheNextTrainWaitsForAnEmptyTrackAndNoneFollowsACrash) {
  Load(R"("trainSpawners": ["Trains"])",
       CrossingAt(40, "Trains", R"("TrainSpawner": {"cycleDelay": 2, "speed": {"max": 20}})"));
  // 60 units at 20 * 0.92 = 18.4 take about 3.26 seconds. With the delay of 2 the trains are about
  // 5.26 seconds apart, so 8 seconds hold two departures and one gap.
  constexpr double kJourney = 60 / (20 * 0.92);
  EXPECT_THAT(DepartureGaps(8), Pointwise(DoubleNear(0.1), {kJourney + 2}));

  CrashLeader();
  _engine.RunSeconds(8);
  ASSERT_EQ(RoadHarness::Traffic().size(), 1u);
  EXPECT_EQ(RoadHarness::Traffic().front()->Layer(), Layers::Crashed());

  _road->Revive();
  // The delay of 2 seconds starts again at the revive: the track is empty after 1.9 and has a
  // train after 2.2.
  _engine.RunSeconds(1.9f);
  EXPECT_TRUE(RoadHarness::Traffic().empty());
  _engine.RunSeconds(0.3f);
  EXPECT_EQ(CountMoving(), 1);
}

}  // namespace
}  // namespace vantor
