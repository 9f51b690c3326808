/*
 * Changes levels through the levels service and checks what is left in the scene, the log, the
 * light, the balance and the reports. Most tests first load the shipped stage through the fixture
 * and then act on the road harness. Those about faulty tables write their own content before
 * loading, because the load is what reads it. Loading takes time, so the tests that interrupt it
 * let half a second pass before they count levels.
 */
#include "road/level/levels_service.h"

#include <fmt/format.h>

#include "data/levels/data_levels.h"
#include "engine/platform/platform.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "support/road/stage_fixture.h"

namespace vantor {
namespace {

using testing::HasSubstr;

class Levels : public StageFixture {
 protected:
  LevelsService& Service() { return _road->Levels(); }
  double Money() { return _road->Saves().Money().AmountValue(); }
  // Counts what is really in the scene, so a level that was not removed, or a second one loaded
  // beside it, shows up.
  static size_t LevelsInScene() {
    return Scene::Root().GetComponentsInChildren<LevelVantor>().size();
  }
  static Vec3 SunAngles() {
    return Scene::Root().GetComponentInChildren<Light>()->GetNode().LocalEulerAngles();
  }
};

TEST_F(Levels, AChangeDuringALoadLeavesOnlyTheNewerLevel) {
  Load("", "");
  int changes = 0;
  const Subscription counting = _road->GameLoop().OnLevelChanged.Add([&](auto&) { ++changes; });

  // With 0 the second request comes before the engine has moved at all, with 1 after a frame of
  // the first load. Either way only one change may be announced.
  for (const int framesBetween : {0, 1}) {
    changes = 0;
    Service().ForceToChangeLevel(1);
    _engine.RunFrames(framesBetween);
    Service().ForceToChangeLevel(2);
    _engine.RunSeconds(0.5f);

    EXPECT_EQ(changes, 1);
    EXPECT_EQ(LevelsInScene(), 1u);
    EXPECT_EQ(_road->Level().GetNode().Name(), "stages.2");
  }
}

TEST_F(Levels, ALevelThatCannotBeLoadedIsNamedAndTheNextOneIsPlayed) {
  // Leaves the content folder and comes back into it. The file exists, as the last row plays it,
  // so only the form of the path can be the reason for refusing it.
  const std::string outside =
      "../" + _engine.ContentFolder().filename().string() + "/Prefabs/Stages/stages.0";
  // The braces are doubled for fmt, and the single pair takes the path above. Three rows fail,
  // each in its own way, before the one at index 3 can be played.
  _engine.WriteContent("Tables/Levels", fmt::format(R"({{"startCycle": 0, "items": [
      {{"id": "levels.0", "prefab": "Prefabs/Stages/nowhere"}},
      {{"id": "levels.1", "prefab": "{}"}},
      {{"id": "levels.2", "prefab": "Prefabs/Stages/faulty"}},
      {{"id": "levels.3", "prefab": "Prefabs/Stages/stages.0"}}]}})",
                                                    outside));
  _engine.WriteContent("Prefabs/Stages/faulty", R"({"components": {"Unheard": {}}})");
  Load("", "");
  EXPECT_EQ(_road->Data().Levels()->Current(), 3);

  // Further on, the table repeats from its start.
  _road->LoadLevel(5);
  // Level 5 has index 4, which is row 0 again. Indices 4, 5 and 6 fail as 0, 1 and 2 did, and 7 is
  // the playable row.
  EXPECT_EQ(_road->Data().Levels()->Current(), 7);
  EXPECT_EQ(LevelsInScene(), 1u);

  const std::vector<std::string> errors = _engine.Logged().Errors();
  // An assertion, because the loop below reads up to index 5.
  ASSERT_EQ(errors.size(), 6u);
  const std::string expected[] = {
      "levels.0", "Prefabs/Stages/nowhere", "levels.1", outside, "levels.2", "Unheard"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_THAT(errors[i], HasSubstr("Tables/Levels.json"));
    // The expected texts come in pairs, a row's id and then its fault: for i = 1 they are
    // "levels.1" and the outside path.
    EXPECT_THAT(errors[i], HasSubstr(expected[2 * i]));
    EXPECT_THAT(errors[i], HasSubstr(expected[2 * i + 1]));
    EXPECT_EQ(errors[i + 3], errors[i]);
  }
  _engine.Logged().Clear();
}

// There is nothing to play, so the game ends with the fault rather than wait on a level for good.
TEST_F(Levels, WhenNoLevelCanBeLoadedTheGameEndsWithThatFault) {
  _engine.WriteContent("Tables/Levels", R"({"startCycle": 1, "items": [
      {"id": "levels.0", "prefab": "/Prefabs/Stages/stages.0"},
      {"id": "levels.1", "prefab": "Prefabs/Stages/nowhere"}]})");
  EXPECT_THROW(Load("", ""), InvalidOperationError);
  // One error for the absolute path and one for the missing file. The search stops there instead
  // of going round the table again.
  EXPECT_EQ(_engine.Logged().Errors().size(), 2u);
  EXPECT_TRUE(Platform::Current().IsQuitting());
  EXPECT_EQ(_engine.Fault(), "Tables/Levels.json: no level can be loaded");
  _engine.Logged().Clear();
}

TEST_F(Levels, DisposingDuringALoadCancelsIt) {
  Load("", "");
  Service().ForceToChangeLevel(1);
  _engine.RunFrames();
  Service().Dispose();
  // A second call must do no harm.
  Service().Dispose();
  _engine.RunSeconds(0.5f);
  // Neither the level from before nor the one being loaded may remain.
  EXPECT_EQ(LevelsInScene(), 0u);
}

TEST_F(Levels, ALevelWithoutLightOfItsOwnTakesItsDefinitions) {
  Load("", "");
  const auto definition = _road->Data().CurrentLevel()->Reference();
  EXPECT_EQ(Environment::Current().fogColor, definition->FogColor());
  // Compared as a difference of angles, because -10 and 350 degrees are the same direction.
  EXPECT_NEAR(DeltaAngle(SunAngles().y, definition->SunRotation().y), 0, 0.01f);

  _road->LoadLevel(2);
  // This level brings settings of its own, and they are used in place of those in the table.
  const LevelSettings& own = _road->Level().VisualSettings();
  EXPECT_EQ(Environment::Current().ambient.ground, own.GroundColor());
  EXPECT_NEAR(DeltaAngle(SunAngles().y, own.SunRotation().y), 0, 0.01f);
}

TEST_F(Levels, RoadMoneyIsRoundedToEvenAndKeptAsFirstRead) {
  Load("", "");
  _road->Data().BonusBought(2.5, PriceBase::Money);
  _road->Data().BonusBought(7, PriceBase::Keys);
  // The 7 in keys is left out, and 2.5 goes to the even 2, where rounding halves up would give 3.
  EXPECT_EQ(Service().RewardBonus()->Amount(), 2);
  _road->Data().BonusBought(1, PriceBase::Money);
  // The amount was fixed by the first read, so a bonus bought after it changes nothing until the
  // reset.
  EXPECT_EQ(Service().RewardBonus()->Amount(), 2);

  Service().ResetBonus();
  _road->Data().BonusBought(3.5, PriceBase::Money);
  // 3.5 goes to the even 4. Had the reset kept the earlier 2.5 and 1, the sum would be 7.
  EXPECT_EQ(Service().RewardBonus()->Amount(), 4);
}

TEST_F(Levels, NearMissesPayATenthOfTheFirstRewardButNothingAfterARestart) {
  Load("", "");
  const double tenth =
      RoundEven(_road->Data().CurrentLevel()->Reference()->Reward()->Amount() / 10);
  const double before = Money();
  _road->Ability().IncrementAbility();
  EXPECT_EQ(Money(), before + tenth);

  _road->Restart();
  _road->Ability().IncrementAbility();
  _road->Data().BonusBought(5, PriceBase::Money);
  // After a restart neither a near miss nor a bonus from the road pays, so the balance is still
  // that of the first run.
  EXPECT_EQ(Money(), before + tenth);
  EXPECT_EQ(Service().RewardBonus()->Amount(), 0);

  _road->LoadLevel(20);
  _road->Ability().IncrementAbility();
  // On level 20 the amount is still a tenth of the first level's reward, worked out above before
  // any change of level.
  EXPECT_EQ(Service().RewardBonusNearMissGlobal()->Amount(), tenth);
}

TEST_F(Levels, ARunIsReportedFromItsStartToItsDefeatOrVictory) {
  Load("", "");
  _road->Integrations().StartServices();
  _road->Start();
  _road->Player().Crash();
  _road->Restart();
  _road->Start();
  ASSERT_EQ(_road->Drive(), RoadHarness::Outcome::Won);

  const SdkCalls& calls = _road->Integrations().Calls();
  EXPECT_EQ(calls.Events("level_start").size(), 2u);
  const auto finishes = calls.Events("level_finish");
  ASSERT_EQ(finishes.size(), 2u);
  // The first run ends in a crash and the second in a win, so their results must differ, whatever
  // they are called.
  EXPECT_NE(*finishes[0].Find("result")->Try<std::string>(),
            *finishes[1].Find("result")->Try<std::string>());
  EXPECT_EQ(_road->Data().Battles(), 2);
}

TEST_F(Levels, EveryShippedLevelLoadsAndRunsItsTraffic) {
  // Builds the road harness directly instead of going through Load, as the loop picks each level
  // itself.
  _road.emplace(_engine);
  const int count = static_cast<int>(_road->Data().Levels()->Records().size());
  for (int number = 1; number <= count; ++number) {
    SCOPED_TRACE(number);
    _road->LoadLevel(number);
    // Right after a load, each spawner must account for exactly one vehicle.
    EXPECT_EQ(RoadHarness::Traffic().size(), _road->Level().Spawners().size());
  }
}

}  // namespace
}  // namespace vantor
