/*
 * Checks the shield that near misses charge, and the vibration that goes with them. The tests call
 * the services directly, run the engine clock and read what the handlers recorded: the length of
 * each buzz, the steps of the countdown and the ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/levels/data_levels.h"
#include "data/values/data_bool.h"
#include "engine/platform/platform.h"
#include "services/ability/ability_service.h"
#include "services/vibration_service.h"
#include "support/services/data_harness.h"

namespace vantor {
namespace {

using testing::ElementsAre;

class Shield : public testing::Test {
 protected:
  Shield() {
    Platform::Current().PoseAsAndroid();
    _subscriptions += Platform::Current().Vibrator()->OnVibrate.Add(
        [this](const Vibrator::Pattern& pattern) { buzzes.push_back(pattern.durations.back()); });
    _subscriptions += shield.AbilityProcess.Add([this](float) { ++steps; });
    _subscriptions += shield.AbilityEnd.Add([this] { ++ends; });
  }

  EngineHarness engine;
  DataHarness game{engine};
  VibrationService vibration{game.Data()};
  AbilityService shield{std::make_shared<AbilityConfig>(), game.Data(), game.GameLoop(), vibration};
  std::vector<int64_t> buzzes;
  int steps = 0;
  int ends = 0;

 private:
  // Declared last and so destroyed first, before the counters and the list that the handlers write
  // to.
  Subscriptions _subscriptions;
};

TEST_F(Shield, TheThirdNearMissStartsItEvenAcrossRunsAndItCountsDownInGameTime) {
  ASSERT_TRUE(shield.IsAvailable());
  shield.IncrementAbility();
  shield.IncrementAbility();
  game.GameLoop().GameStop(false);
  game.GameLoop().Restart();
  EXPECT_FALSE(shield.IsShielded());
  EXPECT_EQ(game.Data().AbilityCounter(), 2);

  shield.IncrementAbility();
  EXPECT_EQ(game.Data().AbilityCounter(), 0);
  EXPECT_EQ(game.Data().CurrentLevel()->NearMissCount(), 3);
  EXPECT_THAT(buzzes, ElementsAre(45, 45, 45));

  // With time scaled to 0 the 20 s must not use up any of the shield. It then lasts more than 7 s
  // and at most 7.3 s of game time.
  Time::SetScale(0);
  engine.RunSeconds(20);
  Time::SetScale(1);
  engine.RunSeconds(7);
  EXPECT_TRUE(shield.IsShielded());
  engine.RunSeconds(0.3f);

  EXPECT_FALSE(shield.IsShielded());
  // About one step for each tenth of a second, not one for each frame.
  EXPECT_EQ(steps, 71);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(shield.AbilityCounter().Current(), 0);
}

TEST_F(Shield, TheEndOfARunStopsItAndItCanBeStartedAgain) {
  shield.ForceToStartAbility();
  game.GameLoop().GameStop(true);
  EXPECT_FALSE(shield.IsShielded());
  engine.RunSeconds(0.2f);
  // The end is announced twice here but once when the time runs out, so a handler must bear a
  // repeat.
  EXPECT_EQ(ends, 2);

  shield.ForceToStartAbility();
  engine.RunSeconds(1);
  EXPECT_TRUE(shield.IsShielded());
  EXPECT_GT(steps, 5);
}

TEST_F(Shield, BothFormsOfVibrationObeyTheSetting) {
  vibration.Vibrate({0, 10}, -1);
  game.Data().VibrationEnabled()->Set(false);
  vibration.Vibrate({0, 20}, -1);
  vibration.Vibrate(300);

  EXPECT_THAT(buzzes, ElementsAre(10));
}

}  // namespace
}  // namespace vantor
