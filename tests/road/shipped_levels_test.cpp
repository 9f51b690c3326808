/*
 * Plays the game's own levels from start to end with an automatic driver or a held touch, and
 * checks that they can be won, lost, revived and restarted as meant. Most tests load a level with
 * Play(), drive until some condition holds, let go so that something happens to the car, and then
 * read the recorded stops, the layers and the level's data. The engine and road harness are shared
 * by the helpers, and the driver carries on from wherever a helper left the car.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "data/levels/data_level.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "road/camera/gameplay_camera_service.h"
#include "road/layers.h"
#include "road/obstacles/level_obstacle.h"
#include "road/pursuit/chaser.h"
#include "road/spawners/spawn_vantor.h"
#include "road/spawners/train_spawner.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"
#include "support/road/road_harness.h"
#include "support/road/road_survey.h"
#include "support/road/track.h"

namespace vantor {
namespace {

using Outcome = RoadHarness::Outcome;
using testing::ElementsAre;

// Tests take the first spawner, train spawner or chaser of these levels without asking whether
// there is one, so a number may only move to a level that has what its tests use.
constexpr int kCrossingsLevel = 2;
constexpr int kBusyLevel = 3;
constexpr int kTrainLevel = 4;
constexpr int kPursuitLevel = 5;
constexpr int kJumpLevel = 6;

class ShippedLevels : public testing::Test {
 protected:
  // Runs after each test while the engine harness still exists, so an error logged anywhere in the
  // play fails that test.
  ~ShippedLevels() override { EXPECT_THAT(_engine.Logged().Errors(), testing::IsEmpty()); }

  void Play(int level) {
    _road.LoadLevel(level);
    _road.Start();
  }

  bool DriveUntil(const std::function<bool()>& condition) {
    return _road.Driver().DriveUntil(_engine, condition);
  }

  // Drives up to a spawner's way and brakes so as to stand on it.
  void ParkOn(const Spawner& spawner) {
    const Track lane(*spawner.Way());
    // Distance from the car to the nearest point of the lane, measured anew each time as the car
    // moves.
    const auto gap = [&] {
      const Vec2 car = Flat(_road.Position());
      return glm::distance(lane.At(lane.Locate(car)).center, car);
    };
    ASSERT_TRUE(DriveUntil([&] {
      const float speed = _road.Player().Speed().Current();
      return gap() < 0.7f + speed * speed / (2 * _road.Player().Reduction());
    }));
    _road.Driver().LetGo();
  }

  // Leaves the car crashed by cross traffic, with one lost stop on record and the other vehicle a
  // wreck.
  void CrashAtFirstCrossing() {
    Play(kCrossingsLevel);
    ParkOn(*_road.Level().Spawners().front());
    ASSERT_TRUE(_engine.RunUntil([&] { return !_road.Stops().empty(); }, 20));
    // Time in which a second stop would show up, if the crash were reported twice.
    _engine.RunSeconds(1);
    ASSERT_THAT(_road.Stops(), ElementsAre(false));
    ASSERT_TRUE(FindWreck());
  }

  // Gives the first traffic vehicle on the crashed layer, or null, which the tests use to see that
  // the road has been cleared.
  static Ref<Node> FindWreck() {
    for (const Ref<Node>& vehicle : RoadHarness::Traffic()) {
      if (vehicle->Layer() == Layers::Crashed()) return vehicle;
    }
    return nullptr;
  }

  bool IsChased() { return _road.Data().CurrentLevel()->PoliceState() == "chase"; }

  EngineHarness _engine;
  // Built from the engine harness, so it has to be declared after it.
  RoadHarness _road{_engine};
};

TEST_F(ShippedLevels, TheFirstIsWonByHoldingWithTheCarLowInThePicture) {
  _road.Start();
  _engine.Press({270, 480});
  const auto isWonInView = [&] {
    const Vec3 seen = _road.Camera().GameplayCamera()->WorldToViewport(_road.Position());
    EXPECT_NEAR(seen.x, 0.5f, 0.15f);
    EXPECT_NEAR(seen.y, 0.3f, 0.08f);
    // Ends the run at the first frame out of view, instead of reporting the same failure for each
    // one that follows.
    return HasFailure() || !_road.Stops().empty();
  };
  ASSERT_TRUE(_engine.RunUntil(isWonInView, 60));

  EXPECT_THAT(_road.Stops(), ElementsAre(true));
  EXPECT_GT(_road.Levels().RewardBonus()->Amount(), 0);
  EXPECT_TRUE(Scene::Find("Money"));
}

// A cone or a crate that the car hits is thrown clear, and does not ride along on it.
TEST_F(ShippedLevels, KnockedPropsFallAwayFromTheCarWithinHalfASecond) {
  // The last time that the car hit each.
  std::map<const LevelObstacle*, double> hits;
  const Subscription hitting = _road.Player().View()->OnCollided.Add([&](const Contact& contact) {
    if (const auto prop = contact.collider->GetNode().GetComponent<LevelObstacle>()) {
      hits[prop.Get()] = Time::Now();
    }
  });
  // Close to the car, and going its way at its speed.
  const auto isRiding = [&](const LevelObstacle& prop) {
    // A margin of 0.3 all round also catches a prop that touches the car without overlapping it.
    Footprint car = RoadSurvey::FootprintOf(*_road.Player().View());
    car.halfLength += 0.3f;
    car.halfWidth += 0.3f;
    // Nearness alone is not enough: a prop that the car is just passing is close too, but its
    // velocity differs by more than 2.
    const Vec3 drift = prop.RigidbodyVelocity() - _road.Player().Rigidbody().Velocity();
    return car.Overlaps({Flat(prop.GetNode().Position()), {0, 1}, 0.35f, 0.35f}) &&
           glm::length(drift) < 2;
  };
  std::set<std::string> riding;
  const auto watch = [&] {
    for (const auto& [prop, time] : hits) {
      const double since = Time::Now() - time;
      // The first half second is for the prop to fly clear. A new hit sets the time again and so
      // opens a new window.
      if (since > 0.5 && since < 2 && isRiding(*prop)) {
        riding.insert(
            fmt::format("{} at z {:.0f}", prop->GetNode().Name(), prop->GetNode().Position().z));
      }
    }
    return !_road.Stops().empty();
  };

  _road.Start();
  _engine.Press({270, 480});
  ASSERT_TRUE(_engine.RunUntil(watch, 60));

  // Guards against an empty result that comes only from having hit nothing.
  EXPECT_GE(hits.size(), 4u);
  EXPECT_THAT(riding, testing::IsEmpty());
}

TEST_F(ShippedLevels, CrashReviveAndWin) {
  CrashAtFirstCrossing();
  const float crashedAt = _road.Player().Progress();
  _road.Revive();
  EXPECT_FALSE(FindWreck());

  _engine.RunSeconds(0.5f);
  // The car is already past the place of the crash before the driver takes over below.
  EXPECT_GT(_road.Player().Progress(), crashedAt);
  EXPECT_EQ(_road.Drive(), Outcome::Won);
  EXPECT_EQ(_road.Data().CurrentLevel()->RevivesCount(), 1);
}

TEST_F(ShippedLevels, CrashRestartAndWin) {
  CrashAtFirstCrossing();
  _road.Restart();
  EXPECT_FALSE(FindWreck());
  EXPECT_LT(glm::distance(_road.Position(), _road.Level().PlayerWay()->At(0)->Position()), 0.1f);

  // A restart only puts the car back at the first waypoint, whereas after the revive above the run
  // went on without a call of Start().
  _road.Start();
  EXPECT_EQ(_road.Drive(), Outcome::Won);
  // The crashed run and this one.
  EXPECT_EQ(_road.Data().CurrentLevel()->TotalLevelAttemptsCount(), 2);
}

// The driver cuts it fine enough for near misses, and an unfinished charge carries over.
TEST_F(ShippedLevels, ThreeNearMissesEarnTheShield) {
  int nearMisses = 0;
  const Subscription counting = _road.Ability().OnAbilityIncremented.Add([&] { ++nearMisses; });
  // Goes on to the next level for as long as the charge is incomplete, through ten levels at most.
  for (int level = kBusyLevel; level < kBusyLevel + 10 && !_road.Player().IsShielded(); ++level) {
    Play(level);
    // False means that the drive ended before the shield was earned.
    if (!DriveUntil([&] { return _road.Player().IsShielded(); })) _road.Driver().LetGo();
  }
  EXPECT_TRUE(_road.Player().IsShielded());
  EXPECT_EQ(nearMisses, 3);
}

TEST_F(ShippedLevels, TheShieldGoesThroughACarAndATrain) {
  for (const int level : {kCrossingsLevel, kTrainLevel}) {
    SCOPED_TRACE(level);
    Play(level);
    if (level == kTrainLevel) {
      ParkOn(*_road.Level().TrainSpawners().front());
    } else {
      ParkOn(*_road.Level().Spawners().front());
    }

    const auto isAboutToHit = [&] {
      return std::ranges::any_of(RoadHarness::Traffic(), [&](const Ref<Node>& vehicle) {
        // In the vehicle's own frame: less than 4 to its side and up to 25 ahead of it.
        const Vec3 car = vehicle->ToLocal(_road.Position());
        return std::abs(car.x) < 4 && car.z > 0 && car.z < 25;
      });
    };
    ASSERT_TRUE(_engine.RunUntil(isAboutToHit, 20));
    // Three steps fill the charge, as in the test above. It is done only now, so that the shield
    // is fresh when the vehicle arrives.
    for (int i = 0; i < 3; ++i) _road.Ability().IncrementAbility();
    // The other vehicle is wrecked while the player's car is not, which is what tells a shielded
    // hit from a crash.
    ASSERT_TRUE(_engine.RunUntil([] { return static_cast<bool>(FindWreck()); }));

    EXPECT_FALSE(_road.Player().IsCrashed());
    _engine.RunSeconds(1);
    EXPECT_EQ(_road.Drive(), Outcome::Won);
  }
}

TEST_F(ShippedLevels, ThePursuerCatchesADawdler) {
  Play(kPursuitLevel);
  ASSERT_TRUE(DriveUntil([&] { return IsChased(); }));
  // The car brakes in mid-chase, and the pursuer should reach it within the 5 s allowed.
  _road.Driver().LetGo();

  ASSERT_TRUE(_engine.RunUntil([&] { return !_road.Stops().empty(); }, 5));
  EXPECT_THAT(_road.Stops(), ElementsAre(false));
  EXPECT_EQ(_road.Level().Chasers().front()->GetNode().Layer(), Layers::Crashed());
}

TEST_F(ShippedLevels, ThePursuerStaysInViewButIsEscapedByDriving) {
  Play(kPursuitLevel);
  ASSERT_TRUE(DriveUntil([&] { return IsChased(); }));
  const double later = Time::Now() + 4;
  ASSERT_TRUE(DriveUntil([&] { return Time::HasReached(later); }));

  const Vec3 pursuer = _road.Level().Chasers().front()->GetNode().Position();
  // Viewport heights start from 0 at the bottom, the side where a car behind the player drops out
  // of the picture.
  EXPECT_GT(_road.Camera().GameplayCamera()->WorldToViewport(pursuer).y, 0.07f);
  EXPECT_EQ(_road.Drive(), Outcome::Won);
}

TEST_F(ShippedLevels, AJumpIsLanded) {
  Play(kJumpLevel);
  int landings = 0;
  const Subscription counting = _road.Player().OnLanded.Add([&] { ++landings; });
  EXPECT_EQ(_road.Drive(), Outcome::Won);
  // A win alone would not show that the car had left the ground.
  EXPECT_GT(landings, 0);
}

}  // namespace
}  // namespace vantor
