#include "road/railroad/railroad_barrier.h"

#include "road/layers.h"
#include "road/level/level_services.h"
#include "road/railroad/railroad_barrier_destroyable.h"
#include "road/railroad/railroad_barriers_config.h"
#include "support/road/barrier_watch.h"
#include "support/road/stage_fixture.h"

namespace vantor {
namespace {

class Barrier : public StageFixture {
 protected:
  // The trigger lies on the rails, 15 m up them from the road's middle, unless it is moved.
  void LoadCrossing(std::string trainDelay, std::string trigger = "[-15, 1, 6]") {
    Load(R"("barriers": ["Gate"], "trainSpawners": ["Trains"])",
         R"({"name": "Gate", "include": "Props/Barrier", "position": [3, 0, 34], "components":
             {"BoxCollider": {"center": )" +
             trigger + R"(, "size": [1, 2, 2]}}},)" +
             CrossingAt(
                 40, "Trains",
                 R"("TrainSpawner": {"speed": {"max": 20}, "cycleDelay": )" + trainDelay + "}"));
  }

  RailroadBarrier& Gate() { return *_road->Level().Barriers().front(); }
  const RailroadBarriersConfig& Config() { return *_road->Services().barriersConfig; }
  float ArmAngle() { return Gate().BarrierTransform()->LocalEulerAngles().z; }
  bool IsLit() { return Gate().Light()->GetNode().Find("prop_Light")->IsActive(); }
};

TEST_F(Barrier, ClosesForEachTrainAndOpensAfterIt) {
  LoadCrossing("4");
  for (int train = 0; train < 2; ++train) {
    ASSERT_TRUE(_engine.RunUntil([&] { return IsLit(); }));
    EXPECT_NEAR(ArmAngle(), 0, 0.01f);
    const double closedAt = Time::Now();

    ASSERT_TRUE(_engine.RunUntil([&] { return !IsLit(); }));
    EXPECT_NEAR(ArmAngle(), Config().BarrierAngle(), 0.01f);
    EXPECT_NEAR(Time::Now() - closedAt,
                Config().BarrierCloseTime() + Config().MovementBarrierTime(), 0.1);
  }
}

TEST_F(Barrier, ARestartInMidCycleOpensItAndArmsItAgain) {
  LoadCrossing("2");
  ASSERT_TRUE(_engine.RunUntil([&] { return IsLit(); }));
  _road->Restart();
  EXPECT_FALSE(IsLit());
  EXPECT_NEAR(ArmAngle(), Config().BarrierAngle(), 0.01f);
  EXPECT_EQ(Gate().Light()->GetNode().LocalScale(), Vec3(1));
  EXPECT_TRUE(_engine.RunUntil([&] { return IsLit(); }, 3));
}

TEST_F(Barrier, AHitBreaksEveryPartUntilTheReviveWithoutStoppingTheCar) {
  LoadCrossing("8");
  const Node& tip = Gate().Parts().back()->GetNode();
  const Vec3 whole = tip.LocalPosition();
  _road->Start();
  DriveToZ(60);
  for (const auto& part : Gate().Parts()) EXPECT_EQ(part->GetNode().Layer(), Layers::Parallel());
  EXPECT_GT(glm::distance(tip.LocalPosition(), whole), 0.5f);
  _engine.Release();
  EXPECT_FALSE(_engine.RunUntil([&] { return IsLit(); }, 6)) << "A broken barrier ignores trains";

  _road->Player().Crash();
  _road->Revive();
  _engine.RunFrames(5);
  EXPECT_LT(glm::distance(tip.LocalPosition(), whole), 0.01f);
  EXPECT_NE(tip.Layer(), Layers::Parallel());
  EXPECT_TRUE(_engine.RunUntil([&] { return IsLit(); }, 15));
}

TEST_F(Barrier, TheWatchCountsTheTrainsThatFindTheArmNotDown) {
  // Of the trains over the road, all come with the arm down; and with a trigger beside the rails
  // the arm, opened by the restart, never comes down.
  for (const auto& [trigger, open] : {std::pair{"[-15, 1, 6]", false}, {"[-15, 1, 30]", true}}) {
    LoadCrossing("4", trigger);
    _road->Restart();
    const BarrierWatch watch(_road->Services().update, _road->Levels());
    _engine.RunSeconds(17);
    EXPECT_EQ(watch.Trains(), 2) << trigger;
    EXPECT_EQ(watch.PastOpenArm(), open ? watch.Trains() : 0) << trigger;
    _road.reset();
  }
}

// Of every level that has a railway, while its trains come and go for a while: each train finds the
// arm of its barrier down over the road, the next trains of all the railway's tracks too.
TEST(ShippedRailways, EveryTrainComesOverTheRoadWithTheArmDown) {
  constexpr int kLevels = 30;
  constexpr float kSeconds = 40;
  EngineHarness engine;
  RoadHarness road(engine);
  const BarrierWatch watch(road.Services().update, road.Levels());
  int railways = 0;
  for (int number = 1; number <= kLevels; ++number) {
    road.LoadLevel(number);
    if (road.Level().Barriers().empty()) continue;
    ++railways;
    const int trains = watch.Trains();
    const int open = watch.PastOpenArm();
    engine.RunSeconds(kSeconds);
    EXPECT_GT(watch.Trains(), trains + 3) << "level " << number;
    EXPECT_EQ(watch.PastOpenArm(), open)
        << "level " << number << ": of " << watch.Trains() - trains << " trains";
  }
  EXPECT_EQ(railways, 14);
  EXPECT_THAT(engine.Logged().Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace vantor
