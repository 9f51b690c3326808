/*
 * Plays whole runs on the first two levels, from the menu to a win or a crash, and checks what is
 * paid, saved and reported afterwards. The first level serves for sure wins, the second for
 * crashes at a chosen part of the road. Relaunching the game in the middle shows what was really
 * saved, and the recorded calls show which analytics events went out. Two further tests cover when
 * the rating prompt comes up, with the level and the clock set by hand.
 */
#include <gmock/gmock.h>

#include "data/levels/data_levels.h"
#include "data/values/data_bool.h"
#include "road/player/player_service.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "support/app/game_harness.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Shares of the second level's road.
constexpr float kNearFirstJunction = 0.2f;
constexpr float kNearLastJunction = 0.76f;

// Whole runs, by pointer alone.
class RunTest : public testing::Test {
 protected:
  float Progress() const { return game.App().Player().Player()->Progress(); }
  // The spendable money. AmountValue also counts what a run has picked up but not yet secured, so
  // the two differ after a failed run.
  double Money() const { return game.Data().MoneyData()->Value(); }
  bool IsDriving() const { return game.CurrentPage() == Page::Battle; }

  // Gives one parameter of each such event, in the order of reporting. A relaunch starts the
  // record anew.
  std::vector<std::string> Reported(std::string_view event, std::string_view parameter) const {
    std::vector<std::string> values;
    for (const Dictionary& each : game.Calls().Events(event)) {
      values.push_back(each.At(parameter).ToString());
    }
    return values;
  }

  // Nothing crosses the first level's road.
  void WinFirstLevel() {
    game.StartRun();
    // The pointer stays down from StartRun on, which keeps the car driving. It is released only on
    // the result page, before anything there is tapped.
    game.WaitForPage(Page::Result, 60);
    engine.Release();
  }

  void GoToSecondLevel() {
    // Levels count from zero here, so 1 is the one the menu calls "Level 2". The seconds after it
    // give the road time to change.
    game.Data().Levels()->SetLevel(1);
    engine.RunSeconds(3);
  }

  // Drives flat out that far, and then so slowly that the next junction's traffic cannot miss.
  void CrashAfter(float progress) {
    game.StartRun();
    // A crash before that point also ends the wait, which would otherwise run into its limit.
    const auto isThere = [&] { return !IsDriving() || Progress() > progress; };
    game.WaitUntil("the place to slow down", isThere, 60);
    const Vec2 finger = Input::Current().MousePosition();
    // The pointer is down for 5 frames of every 17, which makes the car crawl. The cap of 2000
    // keeps a car that never crashes from looping for good; the wait for the fail page then
    // reports it.
    for (int taps = 0; IsDriving() && taps < 2000; ++taps) {
      engine.Release();
      engine.RunFrames(12);
      // The run may end while the pointer is up, and a press after that would land on the fail
      // page.
      if (!IsDriving()) break;
      engine.Press(finger);
      engine.RunFrames(5);
    }
    engine.Release();
    game.WaitForPage(Page::Fail);
  }

  // The earlier junctions may end an attempt too soon.
  void CrashPastHalfWay() {
    for (int attempt = 0; attempt < 8; ++attempt) {
      CrashAfter(kNearLastJunction);
      // The share from which a revive is offered, which is what the callers need.
      if (Progress() > 0.51f) return;
      game.Tap("WindowFailVantor/Restart");
      game.WaitForPage(Page::Base);
      // The pause grows by 0.7 seconds with each attempt (0, 0.7, 1.4 and so on), so the attempts
      // do not all set off after the same wait.
      engine.RunSeconds(0.7f * static_cast<float>(attempt));
    }
    FAIL() << "Never got past half-way";
  }

  GameHarness game;
  // Refers into game, so it has to be declared after it. It stays valid across Relaunch.
  EngineHarness& engine = game.Engine();
};

TEST_F(RunTest, AWinWithTheDoubledRewardAndTheSettingsOutlastARelaunch) {
  WinFirstLevel();
  const double pickedUp = game.Data().MoneyData()->AmountValue();
  EXPECT_GT(pickedUp, 0);
  EXPECT_THAT(Reported("level_finish", "result"), ElementsAre("win"));

  game.Tap("WindowResultVantor/Double");
  WatchAd(engine);
  game.WaitForPage(Page::Base);
  // The ad doubles the level's 100 and the pickups alike: with 30 picked up, 2 * (100 + 30) = 260.
  const double earned = 2 * (100 + pickedUp);
  EXPECT_EQ(Money(), earned);
  EXPECT_EQ(game.TextOf("WindowMainMenuVantor/Stage"), "Level 2");

  game.Tap("WindowMainMenuVantor/Settings");
  game.WaitForPage(Page::Settings);
  game.Tap("WindowSettingsVantor/Sound/Toggle");
  game.Tap("WindowSettingsVantor/Close");
  game.WaitForPage(Page::Base);

  game.Relaunch();
  EXPECT_EQ(game.TextOf("WindowMainMenuVantor/Stage"), "Level 2");
  EXPECT_EQ(Money(), earned);
  EXPECT_FALSE(game.Data().SoundsEnabled()->Value());
  // The win was reported before the relaunch and must not be sent a second time.
  EXPECT_THAT(Reported("level_finish", "result"), IsEmpty());
  game.StartRun();
  game.WaitUntil("the car to move", [this] { return Progress() > 0.05f; });
}

TEST_F(RunTest, ARestartPutsTheCarBackAtTheStartBehindTheMenu) {
  GoToSecondLevel();
  // Taken before the run, as the mark to which the restart has to bring the car back.
  const Vec3 start = game.App().Player().Player()->GetNode().Position();
  CrashAfter(kNearFirstJunction);
  // Slowing down from 0.2 of the road on ends the run short of 0.51, so no revive is offered.
  EXPECT_FALSE(game.IsShown("WindowFailVantor/Revive"));

  game.Tap("WindowFailVantor/Restart");
  game.WaitForPage(Page::Base);
  EXPECT_LT(glm::distance(game.App().Player().Player()->GetNode().Position(), start), 0.5f);
  EXPECT_THAT(Reported("soft_currency", "item_id"), ElementsAre("level_bonus_reward"));

  game.StartRun();
  EXPECT_EQ(game.Calls().Events("level_start").size(), 2);
  game.WaitUntil("the car to move", [this] { return Progress() > 0.05f; });
}

// A failed run's money is shown but neither spendable nor saved until the next win.
TEST_F(RunTest, AFailedRunsMoneyWaitsForTheNextWin) {
  GoToSecondLevel();
  const double saved = Money();
  CrashPastHalfWay();
  game.Tap("WindowFailVantor/Restart");
  game.WaitForPage(Page::Base);
  // What is shown less what can be spent is the money still waiting.
  const double pending = game.Data().MoneyData()->AmountValue() - saved;
  ASSERT_GT(pending, 0);
  EXPECT_EQ(Money(), saved);

  // Back to the first level, where a win is certain.
  game.Data().Levels()->SetLevel(0);
  engine.RunSeconds(3);
  WinFirstLevel();
  const double shown = game.Data().MoneyData()->AmountValue();
  EXPECT_GT(shown, saved + pending);
  game.Tap("WindowResultVantor/Collect");
  game.WaitForPage(Page::Base);
  // Collecting secures the waiting money, this run's pickups and the level's 100 together. With 0
  // saved, 20 waiting and 30 picked up, 50 is shown and 150 ends up spendable.
  EXPECT_EQ(Money(), shown + 100);

  game.Relaunch();
  EXPECT_EQ(Money(), shown + 100);
}

TEST_F(RunTest, AnAdRevivesACarThatCrashedPastHalfWay) {
  GoToSecondLevel();
  CrashPastHalfWay();
  game.Tap("WindowFailVantor/Revive");
  WatchAd(engine);
  game.WaitForPage(Page::Battle);
  EXPECT_THAT(Reported("pop_up", "result"), ElementsAre("open", "accept"));

  // CrashAfter let go of the pointer, so the revived car needs a new press to drive on to the
  // finish.
  engine.Press({270, 480});
  game.WaitForPage(Page::Result, 30);
}

TEST_F(RunTest, WithoutAnAdTheReviveWarnsAndTheRestartStillWorks) {
  // Ads fail to load from here on, so Revive will find none to show.
  SetStandIn("mediation.load", "fail");
  GoToSecondLevel();
  CrashPastHalfWay();
  game.Tap("WindowFailVantor/Revive");
  EXPECT_TRUE(game.IsShown("WindowWarning"));
  EXPECT_THAT(Reported("video_ads_available", "result"), ElementsAre("not_available"));
  EXPECT_EQ(game.CurrentPage(), Page::Fail);

  game.Tap("WindowFailVantor/Restart");
  game.WaitForPage(Page::Base);
  // The tap on Revive counts as "accept" even though no ad came; the restart then adds "closed".
  EXPECT_THAT(Reported("pop_up", "result"), ElementsAre("open", "accept", "closed"));
}

TEST_F(RunTest, ClosingMidRunInAWreckDuringAnAdOrBehindTheCurtainIsSafe) {
  game.StartRun();
  engine.RunSeconds(6);
  game.Relaunch();
  // The abandoned run still gets its one level_finish, found in the record after the relaunch.
  EXPECT_EQ(game.Calls().Events("level_finish").size(), 1);

  WinFirstLevel();
  game.Tap("WindowResultVantor/Double");
  game.WaitUntil("the ad", IsAdOpen);
  game.Relaunch();
  // The ad was not watched to its end, so the win was not yet collected and the level has not
  // moved on.
  EXPECT_EQ(game.Data().Levels()->Current(), 0);

  WinFirstLevel();
  game.Tap("WindowResultVantor/Collect");
  // Waits for the level to change and not for the menu, so the relaunch falls between the two.
  // Level and money must both be saved by then.
  game.WaitUntil("the next level", [this] { return game.Data().Levels()->Current() == 1; });
  const double earned = Money();
  game.Relaunch();
  EXPECT_EQ(game.Data().Levels()->Current(), 1);
  EXPECT_EQ(Money(), earned);

  // Relies on the second level, which the relaunch above has kept.
  CrashAfter(kNearFirstJunction);
  game.Relaunch();
  EXPECT_EQ(game.CurrentPage(), Page::Base);
}

TEST(RateUsPromptTest, ComesOnceOnItsLevelAndNotAgainTheSameDay) {
  GameHarness game;
  EXPECT_FALSE(game.Windows().TryShowRateUs());

  game.Data().Levels()->SetLevel(20);
  ASSERT_TRUE(game.Windows().TryShowRateUs());
  EXPECT_EQ(game.CurrentPage(), Page::RateUs);
  EXPECT_EQ(game.Calls().Events("pop_up").at(0).At("show_reason"), "new_player");

  // Level 25 is due by its number, as the loop below shows; what holds the prompt back is that one
  // was already shown today.
  game.Data().Levels()->SetLevel(25);
  EXPECT_FALSE(game.Windows().TryShowRateUs());
  Time::SetClock(Time::UnixNow() + 2 * 86400);
  game.Engine().RunSeconds(1);
  // Two days later, level 20 has had its prompt, 24 is one short of the next, and 25 is due.
  for (const auto& [level, isDue] : {std::pair{20, false}, {24, false}, {25, true}}) {
    game.Data().Levels()->SetLevel(level);
    EXPECT_EQ(game.Windows().TryShowRateUs(), isDue) << level;
  }
}

TEST(RateUsPromptTest, NeverComesWithARepeatCountOfZero) {
  // Started stopped, so that the changed configuration is in place before the launch reads it.
  GameHarness game(GameHarness::Start::Stopped);
  // With a minimum of 0, level 20 is high enough, which leaves the repeat count as the reason for
  // the refusal.
  game.Engine().WriteContent("Configs/RateUsConfig",
                             R"({"RepeatLevelsCount": 0, "MinAvailableLevelIndex": 0})");
  game.Launch();
  game.EnterMenu();
  game.Data().Levels()->SetLevel(20);
  EXPECT_FALSE(game.Windows().TryShowRateUs());
}

}  // namespace
}  // namespace vantor
