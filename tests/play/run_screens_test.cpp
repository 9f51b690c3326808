/*
 * Opens the game's pages by direct request instead of playing up to them, then checks what can be
 * pressed, what gets paid and which windows show. The fixture builds a new GameHarness for each
 * test, so money, level and keys start afresh. A test usually calls Show to reach a page, acts
 * through taps or services, lets the engine run for a set time and then reads the screen or the
 * data. Where a second press has to be tried on a locked button, the helpers go straight to the
 * Button component.
 */
#include <gmock/gmock.h>

#include "data/levels/data_levels.h"
#include "data/prices/reference_price_resource.h"
#include "data/values/data_bool.h"
#include "data/values/data_long.h"
#include "data/values/data_resource.h"
#include "engine/animation/animator.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/platform/platform.h"
#include "services/ability/ability_service.h"
#include "services/game_loop_service.h"
#include "support/app/game_harness.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RunScreens : public testing::Test {
 protected:
  // Past the input lock and the button's own state, as a press already under way would be.
  void ForceClick(std::string_view path) { game.Find(path).GetComponent<Button>()->Click(); }
  bool CanAct(std::string_view path) { return game.Find(path).GetComponent<Button>()->CanAct(); }

  // Returns once the page is the current one. A test that needs the frames before that calls
  // OnRequestPage itself. The parameters are the page's input, such as the run's progress for
  // Fail.
  void Show(Page page, const ValueList& parameters = {}) {
    game.Windows().OnRequestPage(page, parameters);
    game.WaitForPage(page);
  }

  GameHarness game;
};

TEST_F(RunScreens, TheResultPaysOnceHoweverOftenItIsPressed) {
  Show(Page::Result);
  game.Engine().RunSeconds(1);
  EXPECT_EQ(game.TextOf("RewardAmount"), "100");
  EXPECT_FALSE(game.IsShown("WindowResultVantor/Bonus"));

  ForceClick("Collect");
  EXPECT_FALSE(CanAct("Collect") || CanAct("Double"));
  // Click ignores that the button can no longer act, so the single payment has to be kept by what
  // the click calls. A second payment would make the money 200.
  ForceClick("Collect");
  game.WaitForPage(Page::Base);
  EXPECT_EQ(game.Data().MoneyData()->Value(), 100);
  EXPECT_EQ(game.Data().Levels()->Current(), 1);
}

TEST_F(RunScreens, NoEventOfTheRunKeepsTheClosingHudOnScreen) {
  for (const char* trigger : {"Start", "Vote", "Finish"}) {
    Show(Page::Base);
    const auto animator = game.Find("PanelMainVantor").GetComponent<Animator>();
    game.Windows().OnRequestPage(Page::Settings);
    // After two frames the HUD is in its Close state, so the trigger arrives during the closing.
    // If it pulled the animator out of that state, the node would still be active a second later.
    game.Engine().RunFrames(2);
    ASSERT_EQ(animator->State(), "Close");

    animator->SetTrigger(trigger);
    game.Engine().RunSeconds(1);
    EXPECT_FALSE(animator->GetNode().IsActive()) << trigger;
  }
}

TEST_F(RunScreens, AReviveIsOfferedOnlyPastHalfWayAndOnlyForItsTime) {
  // These are the two sides of the limit: 0.509 gets Restart at once, 0.51 gets Revive in its
  // place. Passing through Battle makes each Fail page open anew.
  for (const auto& [progress, isOffered] : {std::pair(0.509f, false), std::pair(0.51f, true)}) {
    Show(Page::Battle);
    Show(Page::Fail, {progress});
    EXPECT_EQ(game.IsShown("Revive"), isOffered);
    EXPECT_EQ(game.IsShown("Restart"), !isOffered);
  }
  // The page is still the one opened with 0.51. Its offer runs out within the next 4.6 seconds,
  // and Restart takes its place.
  EXPECT_EQ(game.TextOf("WindowFailVantor/Percent"), "51");
  game.Engine().RunSeconds(4.6f);
  EXPECT_FALSE(game.IsShown("Revive"));
  EXPECT_TRUE(game.IsShown("Restart"));
}

TEST_F(RunScreens, EitherChoiceAfterACrashRulesOutTheOther) {
  int restarts = 0;
  const Subscription counted = game.App().GameLoop().OnRestarted.Add([&] { ++restarts; });
  // Without a loaded ad, Revive would bring up a warning instead of a video.
  game.WaitForAds();

  Show(Page::Fail, {0.9f});
  game.Engine().RunSeconds(0.5f);
  // Restart is still hidden here, so it is taken by reference. The same reference serves for the
  // second crash below.
  const Ref<Button> restart = game.Find("Restart").GetComponent<Button>();
  game.Tap("Revive");
  WatchAd(game.Engine());
  EXPECT_FALSE(restart->IsInteractable());
  restart->Click();
  EXPECT_EQ(restarts, 0);

  game.WaitForPage(Page::Battle);
  Show(Page::Fail, {0.9f});
  // Now the other order: Restart is clicked while the revive is still on offer, and Revive must
  // stop acting.
  restart->Click();
  EXPECT_FALSE(CanAct("Revive"));
  EXPECT_EQ(restarts, 1);
}

TEST_F(RunScreens, PendingKeysOpenNoBoxUntilTheyAreValidated) {
  DataLong& keys = *game.Data().LevelKeysData();
  const ReferencePriceResource threeKeys(ReferenceType::Longs, keys.ReferenceId(), 3);
  // The last argument leaves the keys pending: AmountValue counts them, but the menu does not open
  // a box for them until ValidateReward.
  keys.Reward(&threeKeys, 1, false);
  ASSERT_EQ(keys.AmountValue(), 3);
  // Leaving for Settings and coming back makes the menu open again, which is when a box may be
  // offered.
  Show(Page::Settings);
  Show(Page::Base);
  EXPECT_FALSE(game.IsShown("WindowLootBoxProcessingVantor"));

  keys.ValidateReward();
  Show(Page::Settings);
  Show(Page::Base);
  EXPECT_TRUE(game.IsShown("WindowLootBoxProcessingVantor"));
  EXPECT_FALSE(game.IsShown("WindowMainMenuVantor"));
}

TEST_F(RunScreens, ARunStartedInTheMenusFirstFrameIsNotInterruptedByAnOffer) {
  game.Data().LevelKeysData()->Set(3);
  Show(Page::Settings);
  // Show would wait for the page. Here the run is started before a single frame of the menu has
  // passed, although three keys are ready for a box.
  game.Windows().OnRequestPage(Page::Base);
  game.Windows().OnToBattle();
  game.Engine().RunSeconds(0.5f);

  EXPECT_FALSE(game.IsShown("WindowLootBoxProcessingVantor"));
  EXPECT_TRUE(game.IsShown("PanelMainVantor"));
}

TEST_F(RunScreens, TheGaugeFillsASegmentForEachNearMissAndSwellsUnderTheShield) {
  EXPECT_FALSE(game.IsShown("Gauge"));
  game.Windows().OnToBattle();
  const auto isLit = [&](const char* name) {
    return game.Find(name).GetComponent<Image>()->FillAmount() > 0.32f;
  };
  for (const char* segment : {"Charge1", "Charge2"}) {
    EXPECT_FALSE(isLit(segment));
    // The first two increments light one segment each, and the third, after the loop, brings on
    // the shield. The fill takes time to grow, hence the 0.6 seconds before each check.
    WindowPresenter::AbilityService->IncrementAbility();
    game.Engine().RunSeconds(0.6f);
    EXPECT_TRUE(isLit(segment)) << segment;
  }

  // Under the shield the ring runs down again.
  WindowPresenter::AbilityService->IncrementAbility();
  // The ring empties from its last segment back: after three seconds Charge2 is out while Charge1
  // is still lit.
  game.Engine().RunSeconds(3);
  EXPECT_TRUE(isLit("Charge1"));
  EXPECT_FALSE(isLit("Charge2"));
  EXPECT_GT(game.Find("Gauge").LocalScale().x, 1.25f);

  game.Engine().RunSeconds(10);
  EXPECT_FALSE(isLit("Charge1"));
  EXPECT_EQ(game.Find("Gauge").LocalScale().x, 1);
}

TEST_F(RunScreens, TheRatingCountsTheLitStarsAndOnAndroidOnlyFiveOpenTheStore) {
  std::vector<std::string> links;
  const Subscription opened =
      Platform::Current().OnLinkOpened.Add([&](const std::string& link) { links.push_back(link); });
  Platform::Current().PoseAsAndroid();
  const auto rate = [&](std::initializer_list<const char*> stars) {
    Show(Page::RateUs, {"settings"});
    EXPECT_FALSE(CanAct("WindowRateUs/Confirm"));
    // A later tap replaces an earlier one, so Star5 followed by Star4 is a rating of four.
    for (const char* star : stars) game.Tap(star);
    game.Tap("WindowRateUs/Confirm");
    game.WaitForPage(Page::Base);
    EXPECT_FALSE(game.IsShown("WindowRateUs"));
  };

  // Four stars open no link, yet the rating counts as given.
  rate({"Star5", "Star4"});
  EXPECT_THAT(links, IsEmpty());
  EXPECT_TRUE(game.Data().RateUs()->Value());
  rate({"Star5"});
  EXPECT_THAT(links, ElementsAre("https://example.com/vantor/android"));

  Show(Page::Settings);
  EXPECT_FALSE(game.IsShown("WindowSettingsVantor/Rate"));
}

}  // namespace
}  // namespace vantor
