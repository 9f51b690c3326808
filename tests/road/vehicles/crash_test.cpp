/*
 * Stages collisions on a straight road and checks what becomes of the player, the other vehicle
 * and the run. Vehicles are parked or sent across the road before the start, then the player
 * drives until the run stops. The rig's record keeps the outcome of each stop in order, false for
 * a loss and true for a win, so a crash followed by a successful revive reads false, true. Crash
 * events are listed apart, because an explosion and a crash without one are told by different
 * events.
 */
#include "data/levels/data_level.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "road/layers.h"
#include "road/pools/vantor_pool_service.h"
#include "road/vehicles/vehicle_vantor.h"
#include "services/ability/ability_service.h"
#include "services/saves/data_service.h"
#include "support/road/vehicle_rig.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lists which of its two crash events a vehicle raises.
class CrashWatch {
 public:
  // The callbacks hold this object's address, so a watch has to stay where it was made.
  explicit CrashWatch(VehicleVantorPresenter& vehicle) {
    _subscriptions += vehicle.Explosion_.Add([this](Vec3) { events.push_back("exploded"); });
    _subscriptions += vehicle.OnCrashed.Add([this](auto&) { events.push_back("crashed"); });
  }

  std::vector<std::string> events;

 private:
  // Declared after the list its callbacks write to, so it is destroyed first.
  Subscriptions _subscriptions;
};

class Crashes : public VehicleRig {
 protected:
  void SetUp() override { LoadLevel(Line({}, {0, 0, 100})); }

  // A route that starts on the player's road, driven at speed 0, leaves the train standing in the
  // way.
  Vehicle ParkTrain(float z) { return SendTrain({{0, 0, z}, {80, 0, z}}, 0); }

  // How far the train has dissolved: 0 is whole, 1 is gone.
  static float Clip(const Vehicle& train) {
    return train->Model()->GetComponentInChildren<Renderer>()->SharedMaterial()->Dissolve();
  }
};

TEST_F(Crashes, HittingACarThrowsBothAndLosesTheRunOnce) {
  const Vehicle car = ParkCar({0, 0, 40});
  const CrashWatch playerWatch(Player());
  const CrashWatch carWatch(*car);
  StartAndHold();

  ASSERT_TRUE(RunUntilStop());
  EXPECT_TRUE(IsSounding("crash"));
  // Long enough for a second stop, vibration or explosion to show up in the lists below.
  _harness.RunSeconds(8);

  EXPECT_THAT(_record.stops, ElementsAre(false));
  EXPECT_THAT(_record.vibrations, ElementsAre(300));
  EXPECT_THAT(_record.effects, IsEmpty());
  EXPECT_EQ(PlayerData().CurrentLevel()->AccidentsCount(), 1);
  EXPECT_THAT(playerWatch.events, ElementsAre("exploded"));
  EXPECT_THAT(carWatch.events, ElementsAre("exploded"));
  EXPECT_EQ(car->GetNode().Layer(), Layers::Crashed());
  EXPECT_GT(car->View()->Position().z, 44);
  for (const Vec3& wreck : {Position(), car->View()->Position()}) {
    // Allows heights from -0.2 to 2.2, since a wreck may come to rest on its side or roof.
    EXPECT_THAT(wreck.y, testing::FloatNear(1, 1.2f)) << "not lying on the ground";
  }
}

TEST_F(Crashes, AReviveGoesOnFromTheWaypointAheadAndClearsTheWreck) {
  const Vehicle car = ParkCar({0, 0, 40});
  StartAndHold();
  ASSERT_TRUE(RunUntilStop());
  // Read before the revive, which moves the index on by one. Waypoints are 5 apart, so with 7
  // ahead the car would stand at z = 35 and head for 8.
  const int ahead = Player().NextWaypointIndex();
  _harness.RunSeconds(1);

  Revive();

  EXPECT_EQ(Position(), Vec3(0, 0, ahead * 5));
  EXPECT_EQ(Player().NextWaypointIndex(), ahead + 1);
  // The wreck is back in the pool, so the road is free and the same run can be won.
  EXPECT_THAT(Pool().Cars(), ElementsAre(car));
  EXPECT_EQ(Scene::Find("ReviveField")->Position(), Position());
  ASSERT_TRUE(RunUntilStop());
  EXPECT_THAT(_record.stops, ElementsAre(false, true));
  EXPECT_NEAR(Position().x, 0, 0.05f);

  Restart();
  EXPECT_FALSE(Scene::Find("ReviveField"));
}

TEST_F(Crashes, AReviveJustBeforeTheFinishWins) {
  const WaypointFields stopHalfWay = {{0, R"("type": "Stop")"}, {10, R"("type": "Stop")"}};
  // The first road has no Stop and ends at its last waypoint, 20, at z = 100. The second ends at
  // the Stop on waypoint 10, at z = 50. The crash comes 8 units earlier, at 92 and at 42.
  for (const auto& [fields, finish] : {std::pair(WaypointFields(), 20), {stopHalfWay, 10}}) {
    LoadLevel(Line({}, {0, 0, 100}), fields);
    StartAndHold();
    ASSERT_TRUE(RunUntilZ(finish * 5 - 8));
    Player().Crash();

    Revive();
    _harness.RunSeconds(0.5f);

    // Empties the record as well, so that the second round starts from a clean list.
    EXPECT_THAT(std::exchange(_record.stops, {}), ElementsAre(false, true));
    EXPECT_NEAR(Position().z, finish * 5, 0.1f);
  }
}

TEST_F(Crashes, ARestartStandsTheWreckAtTheStartUntilTheNextRun) {
  ParkCar({0, 0, 40});
  StartAndHold();
  ASSERT_TRUE(RunUntilStop());
  _harness.RunSeconds(0.3f);
  int reports = 0;
  // Starts at -1, a value no progress has, so an event that was not raised cannot pass for a
  // progress of 0.
  float progressAfter = -1;
  const Subscription restarted = GameLoop().OnAfterRestarted.Add([&] {
    ++reports;
    // Taken inside the event, because listeners read the progress at that moment and not a second
    // later.
    progressAfter = Player().Progress();
  });
  ASSERT_GT(Player().Progress(), 0.2f);

  Restart();
  _harness.RunSeconds(1);

  EXPECT_EQ(reports, 1);
  EXPECT_EQ(progressAfter, 0) << "the last run's share outlived the restart";
  EXPECT_EQ(Player().Progress(), 0);
  EXPECT_EQ(Position(), Vec3());
  EXPECT_LT(Angle(Player().GetNode().Up(), kUp), 0.1f);
  GameLoop().GameStart();
  ASSERT_TRUE(RunUntilStop());
  // The second run is won, so the parked car no longer stands in the way.
  EXPECT_THAT(_record.stops, ElementsAre(false, true));
}

TEST_F(Crashes, ATrainStopsDeadAndOnlyThePlayerExplodes) {
  const Vehicle train = SendTrain({{-20, 0, 30}, {80, 0, 30}}, 8);
  const CrashWatch playerWatch(Player());
  const CrashWatch trainWatch(*train);
  StartAndHold();

  ASSERT_TRUE(RunUntilStop());
  _harness.RunFrames(2);
  // Read two frames after the stop, then compared exactly a second later, so even a slow roll
  // would fail.
  const Vec3 stoppedAt = train->View()->Position();
  _harness.RunSeconds(1);

  EXPECT_THAT(playerWatch.events, ElementsAre("exploded"));
  EXPECT_THAT(trainWatch.events, ElementsAre("crashed"));
  EXPECT_EQ(train->View()->Position(), stoppedAt);
  EXPECT_EQ(Clip(train), 0);
}

TEST_F(Crashes, TheShieldPloughsThroughACarAndATrainAndStaysOnTheRoad) {
  // At these speeds the car needs about 2.4 seconds to reach the player's road and the train about
  // 3.75, which is meant to put each in the player's path.
  const Vehicle car = SendCar({{-24, 0, 30}, {80, 0, 30}}, 10);
  const Vehicle train = SendTrain({{-75, 0, 60}, {150, 0, 60}}, 20);
  Ability().ForceToStartAbility();
  StartAndHold();
  float widestMiss = 0;
  const Subscription watch = Player().OnMoved.Add([&](double) {
    // Sampled on each move, so a knock sideways or upwards counts even if the car is back on its
    // line by the finish.
    widestMiss = std::max({widestMiss, std::abs(Position().x), std::abs(Position().y)});
  });

  ASSERT_TRUE(RunUntilStop());

  EXPECT_THAT(_record.stops, ElementsAre(true));
  EXPECT_LT(widestMiss, 0.8f);
  EXPECT_TRUE(car->IsCrashed());
  EXPECT_TRUE(train->IsCrashed());
  // A train hit under the shield ends with its model switched off, unlike one that is hit without
  // it.
  EXPECT_FALSE(train->Model()->IsActive());
}

TEST_F(Crashes, ADissolvedTrainComesBackWholeEvenIfPooledHalfWay) {
  // The dissolve takes 0.7 seconds. After 0.3 it stands at about 0.43 and the restart cuts it
  // short; after 1.0 it has finished and is capped at 1.
  for (const float seconds : {0.3f, 1.0f}) {
    const Vehicle train = ParkTrain(20);
    Ability().ForceToStartAbility();
    StartAndHold();
    ASSERT_TRUE(_harness.RunUntil([&] { return train->IsCrashed(); }));
    _harness.RunSeconds(seconds);
    EXPECT_NEAR(Clip(train), std::min(1.0f, seconds / 0.7f), 0.1f);

    Restart();
    // Gives a dissolve that outlived the restart time to change the model again.
    _harness.RunSeconds(1);

    EXPECT_EQ(Clip(train), 0);
    EXPECT_TRUE(train->Model()->IsActive());
    EXPECT_TRUE(train->Model()->GetComponentInChildren<Collider>()->IsEnabled());
    EXPECT_EQ(train->Model()->Layer(), Layers::Train());
  }
}

TEST_F(Crashes, ADeathZoneEndsEvenAShieldedRunWithoutAnExplosion) {
  _harness.Spawn(R"({"layer": "Death", "position": [0, 1, 30],
                     "components": {"BoxCollider": {"isTrigger": true}}})");
  const CrashWatch watch(Player());
  Ability().ForceToStartAbility();
  StartAndHold();

  ASSERT_TRUE(RunUntilStop());

  // The shield turns a collision into a win elsewhere, but a death zone still loses the run.
  EXPECT_THAT(_record.stops, ElementsAre(false));
  EXPECT_THAT(watch.events, ElementsAre("crashed"));
  EXPECT_FALSE(Player().View()->Shield()->IsActive());
  EXPECT_EQ(Player().Rigidbody().Mass(), 2000);
}

TEST_F(Crashes, GarbageBuzzesAndIsKnockedAside) {
  // Set 0.6 to the side, so the car clips it instead of meeting it squarely.
  _harness.Spawn(R"({"layer": "Obstacles", "tag": "Garbage", "position": [0.6, 0.5, 30],
                     "components": {"BoxCollider": {}, "RigidBody": {"mass": 10}}})");
  StartAndHold();

  ASSERT_TRUE(_harness.RunUntil([&] { return !_record.vibrations.empty(); }));
  // A short buzz of 60 and not the 300 of a crash. The run goes on and is won.
  EXPECT_THAT(_record.vibrations, ElementsAre(60));
  EXPECT_TRUE(IsSounding("garbage"));

  ASSERT_TRUE(RunUntilStop());
  EXPECT_THAT(_record.stops, ElementsAre(true));
}

// A car that comes up behind the player's stands behind it while it waits, out of the player's
// sight, and goes on after it; a car that crosses the road still meets it.
TEST_F(Crashes, TrafficBehindWaitsForTheCarAndTrafficAcrossDoesNot) {
  StartAndHold();
  ASSERT_TRUE(RunUntilZ(20));
  LetGo();
  const Vehicle behind = SendCar(Line({}, {0, 0, 150}), 16);
  _harness.RunSeconds(4);

  EXPECT_THAT(_record.stops, IsEmpty());
  EXPECT_FALSE(behind->IsCrashed());
  // It has pulled up about 8 units behind the waiting player.
  EXPECT_NEAR(behind->View()->Position().z, Position().z - 8, 1);
  Hold();
  ASSERT_TRUE(RunUntilZ(60));
  EXPECT_GT(behind->View()->Position().z, 45);
  EXPECT_FALSE(behind->IsCrashed());

  LetGo();
  // Waits for the car to stand still, so that the crossing route can be laid exactly through it.
  _harness.RunSeconds(2);
  const float z = Position().z;
  const Vehicle across = SendCar({{-30, 0, z}, {30, 0, z}}, 12);
  ASSERT_TRUE(RunUntilStop());
  EXPECT_THAT(_record.stops, ElementsAre(false));
  EXPECT_TRUE(across->IsCrashed());
}

TEST_F(Crashes, TwoRoadCarsWreckEachOtherWithoutEndingTheRun) {
  // Both are 20 units from the point x = 40, z = 50 and drive at 10, so they meet there after
  // about 2 seconds.
  const Vehicle first = SendCar({{20, 0, 50}, {80, 0, 50}}, 10);
  const Vehicle second = SendCar({{40, 0, 30}, {40, 0, 90}}, 10);
  GameLoop().GameStart();

  _harness.RunSeconds(3);

  EXPECT_TRUE(first->IsCrashed());
  EXPECT_TRUE(second->IsCrashed());
  EXPECT_THAT(_record.stops, IsEmpty());
  // Both wrecks are still lying on the road and have not gone back to the pool.
  EXPECT_THAT(Pool().Cars(), IsEmpty());
}

}  // namespace
}  // namespace vantor
