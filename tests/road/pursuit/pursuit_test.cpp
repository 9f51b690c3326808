/*
 * Plays a small stage with a police car in a lay-by and a roadblock on the road, and checks when
 * the chase begins and ends. Hitting the roadblock wakes the chaser, which shows in the level's
 * police state, the overlay and the chaser's position. Each test loads the stage, drives to a
 * given z and then crashes, finishes, restarts or leaves.
 */
#include "data/levels/data_level.h"
#include "engine/physics/rigid_body.h"
#include "road/layers.h"
#include "road/obstacles/obstacle_with_chasing.h"
#include "road/pursuit/chaser.h"
#include "support/road/stage_fixture.h"

namespace vantor {
namespace {

// These repeat the positions in the stage's JSON below and have to change with them.
constexpr Vec3 kLayBy{4, 0, 31};
constexpr Vec3 kRoadblock{0, 0, 40};

class Pursuit : public StageFixture {
 protected:
  void LoadAndStart() {
    Load(R"("chasers": ["Police"], "obstaclesWithChasing": ["Block"])", R"(
        {"name": "Police", "include": "Props/Pursuer", "position": [4, 0, 31]},
        {"name": "Block", "include": "Props/Roadblock", "position": [0, 0, 40],
         "components": {"ObstacleWithChasing": {"chaser": "Police"}}})");
    _road->Start();
  }

  Chaser& Police() { return *_road->Level().Chasers().front(); }
  Node& Block() { return _road->Level().ObstaclesWithChasing().front()->GetNode(); }
  std::string State() { return _road->Data().CurrentLevel()->PoliceState(); }
  static bool HasOverlay() { return static_cast<bool>(Scene::Find("ChaseOverlay")); }
};

TEST_F(Pursuit, TheKnockStartsItAndARestartPutsEverythingBack) {
  LoadAndStart();
  // The second round makes the same checks from the start, so anything that the restart left
  // changed fails there.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    DriveToZ(33);
    EXPECT_EQ(State(), "calm");
    EXPECT_LT(glm::distance(Police().GetNode().Position(), kLayBy), 0.2f);
    EXPECT_LT(glm::distance(Block().Position(), kRoadblock), 0.2f);

    DriveToZ(100);
    EXPECT_EQ(State(), "chase");
    EXPECT_TRUE(HasOverlay());
    EXPECT_NEAR(glm::distance(Police().GetNode().Position(), _road->Position()), 9, 3);

    // Without the touch the car slows down, and the chaser runs into it.
    _engine.Release();
    ASSERT_TRUE(RunUntilStop());
    EXPECT_FALSE(Police().Rigidbody()->IsKinematic()) << "The wreck should tumble";
    _engine.RunSeconds(1);
    EXPECT_FALSE(HasOverlay());
    EXPECT_EQ(State(), "chase");

    _road->Restart();
    EXPECT_EQ(Police().GetNode().Layer(), Layers::Chaser());
    _road->Start();
  }
}

TEST_F(Pursuit, TheFinishStopsThePursuerDead) {
  LoadAndStart();
  DriveToZ(50);
  ASSERT_TRUE(RunUntilStop());
  EXPECT_TRUE(Police().Rigidbody()->IsKinematic());
  _engine.RunSeconds(2);
  // Two seconds on there is still the one stop, a win: the pursuer did not ram the car after the
  // finish.
  EXPECT_THAT(_road->Stops(), testing::ElementsAre(true));
}

TEST_F(Pursuit, AWreckThatSlidesIntoTheRoadblockStartsNothing) {
  LoadAndStart();
  // Crashes 3.5 short of the roadblock's centre, near enough for the wreck to slide into it.
  DriveToZ(36.5f);
  const int armed = Block().Layer();
  _road->Player().Crash();
  _engine.RunSeconds(2);

  // The layer changes when the roadblock is hit. Without this check the test would also pass if
  // the wreck stopped short.
  ASSERT_NE(Block().Layer(), armed) << "The wreck missed the roadblock";
  EXPECT_EQ(State(), "calm");
  EXPECT_FALSE(HasOverlay());
}

TEST_F(Pursuit, LeavingTheLevelInMidChaseTakesTheOverlayAway) {
  LoadAndStart();
  DriveToZ(60);
  ASSERT_TRUE(HasOverlay());
  _road->LoadLevel(2);
  EXPECT_FALSE(HasOverlay());
  EXPECT_EQ(State(), "no_police");
}

TEST_F(Pursuit, ALevelCanGiveThePlayerAHeadStart) {
  // Must be written before the stage is loaded.
  _engine.WriteContent("Configs/LevelsConfigsProvider", R"({"container": {"DefaultLevelConfig":
      {"ShouldUseStartChasingDelay": true, "StartChasingDelay": 2}}})");
  LoadAndStart();
  DriveToZ(38);
  // 1.8 s and then 2.8 s lie on either side of the delay of 2 s.
  _engine.RunSeconds(1.8f);
  EXPECT_LT(glm::distance(Police().GetNode().Position(), kLayBy), 0.2f);
  _engine.RunSeconds(1);
  EXPECT_GT(glm::distance(Police().GetNode().Position(), kLayBy), 5);
}

}  // namespace
}  // namespace vantor
