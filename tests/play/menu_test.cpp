/*
 * Checks the main menu and what lies over it: its texts and badges, its closing and reopening, the
 * question before quitting, and the warnings. The tests change data, request pages or tap, let the
 * engine run so that the screen catches up, and then read what is shown. Some press or reopen the
 * menu while it is still on its way out.
 */
#include <gmock/gmock.h>

#include "data/cars/data_units_vantor.h"
#include "data/levels/data_levels.h"
#include "engine/canvas/canvas_group.h"
#include "engine/platform/files.h"
#include "engine/platform/platform.h"
#include "foundations/localization/translate.h"
#include "support/app/game_harness.h"

namespace vantor {
namespace {

using testing::IsEmpty;

class MenuTest : public testing::Test {
 protected:
  // A menu that is still fading has an alpha below 1 and does not count as visible.
  bool IsMenuVisible() const {
    return game.IsShown("WindowMainMenuVantor") &&
           game.Find("WindowMainMenuVantor").GetComponent<CanvasGroup>()->Alpha() == 1;
  }

  GameHarness game;
  EngineHarness& engine = game.Engine();
};

TEST_F(MenuTest, FollowsTheLevelTheMoneyAndTheGaragesBadges) {
  EXPECT_EQ(game.TextOf("WindowMainMenuVantor/Stage"), "Level 1");
  EXPECT_EQ(game.TextOf("WindowMainMenuVantor/Reward"), "100");
  EXPECT_FALSE(game.IsShown("WindowMainMenuVantor/NewCar"));
  EXPECT_FALSE(game.IsShown("WindowMainMenuVantor/Upgradable"));

  // Levels count from 0 in the data and from 1 on screen, so 41 reads as Level 42. The added cards
  // and the 900 coins make an upgrade possible, which lights the badge.
  game.Data().Levels()->SetLevel(41);
  game.Data().MoneyData()->Set(900);
  game.Data().Units()->AddUnitsCards(1);
  engine.RunSeconds(1);

  EXPECT_EQ(game.TextOf("WindowMainMenuVantor/Stage"), "Level 42");
  EXPECT_EQ(game.TextOf("WindowMainMenuVantor/Money"), "900");
  EXPECT_TRUE(game.IsShown("WindowMainMenuVantor/Upgradable"));
  EXPECT_THAT(TextFaults(Scene::Root()), IsEmpty());
}

// Whatever a damaged save or a cheat leaves in the coin box, it stays inside.
TEST_F(MenuTest, AnyBalanceFitsTheCoinBoxes) {
  // Among these, -9.3e18 lies just below the smallest 64-bit integer, about -9.22e18, and
  // -2147483648 is the smallest 32-bit one.
  for (const double money : {-1e300, 1e300, -9.3e18, -2147483648.0, 123456789012.0, -1.0}) {
    SCOPED_TRACE(money);
    game.Data().MoneyData()->Set(money);
    game.Windows().OnRequestPage(Page::Base);
    game.WaitFor("WindowMainMenuVantor/Money");
    engine.RunSeconds(1);
    EXPECT_THAT(TextFaults(game.Find("WindowMainMenuVantor/Money")), IsEmpty());
    game.Windows().OnRequestPage(Page::Shop);
    game.WaitFor("WindowGarageVantor/Money");
    engine.RunSeconds(1);
    EXPECT_THAT(TextFaults(game.Find("WindowGarageVantor/Money")), IsEmpty());
  }
}

TEST_F(MenuTest, TwoQuickTapsStartOneRun) {
  game.StartRun();
  engine.Release();
  engine.Tap(Input::Current().MousePosition());
  engine.RunSeconds(1);

  EXPECT_EQ(game.CurrentPage(), Page::Battle);
  EXPECT_EQ(game.Calls().Events("level_start").size(), 1);
  EXPECT_FALSE(game.IsShown("WindowMainMenuVantor"));
}

TEST_F(MenuTest, AButtonOfTheFadingMenuDoesNotInterruptTheRun) {
  game.StartRun();
  engine.Release();
  TapNode(engine, "WindowMainMenuVantor/Garage");
  engine.RunSeconds(1);
  EXPECT_EQ(game.CurrentPage(), Page::Battle);
}

TEST_F(MenuTest, StaysWhenOpenedAgainAtAnyPointOfItsClosing) {
  // The menu is asked back after 0 to 13 frames of closing; with 0, before a single frame has run.
  for (int frames = 0; frames < 14; ++frames) {
    game.Windows().OnRequestPage(Page::CongratulationUniversal);
    engine.RunFrames(frames);
    game.Windows().OnRequestPage(Page::Base);
    engine.RunSeconds(1);
    ASSERT_TRUE(IsMenuVisible()) << frames;
  }

  // A closing animation may report its end after the menu has been opened again; that late call
  // must not hide it.
  game.Find("WindowMainMenuVantor").Invoke("AnimationCloseHandler");
  EXPECT_TRUE(IsMenuVisible());
}

TEST_F(MenuTest, BackAsksBeforeQuittingAndWorksAgainAfterStaying) {
  engine.PressKey(Key::Escape);
  game.WaitForPage(Page::ExitMenu);
  EXPECT_TRUE(IsMenuVisible());
  EXPECT_FALSE(IsReachable(game.Find("WindowMainMenuVantor/Garage")));
  EXPECT_THAT(TextFaults(Scene::Root()), IsEmpty());

  // Confirm means staying here; Quit is the button that leaves the game.
  game.Tap("WindowExitGameVantor/Confirm");
  EXPECT_EQ(game.CurrentPage(), Page::Base);
  EXPECT_FALSE(game.IsShown("WindowExitGameVantor"));

  // Escape closes the question as well as opening it. The odd number of presses leaves it open for
  // the tap on Quit.
  for (const Page page : {Page::ExitMenu, Page::Base, Page::ExitMenu}) {
    engine.PressKey(Key::Escape);
    engine.RunSeconds(0.5f);
    ASSERT_EQ(game.CurrentPage(), page);
  }
  EXPECT_FALSE(Platform::Current().IsQuitting());
  game.Tap("WindowExitGameVantor/Quit");
  EXPECT_TRUE(Platform::Current().IsQuitting());
}

TEST_F(MenuTest, AWarningShowsOverThePageForItsTimeAndLetsTapsThrough) {
  game.App().Warnings().ShowLowMoneyWarning(250, "resources.money.name");
  game.WaitFor("WindowWarning");
  EXPECT_THAT(game.TextOf("WindowWarning/Message"), testing::HasSubstr("250 coins"));
  EXPECT_THAT(TextFaults(Scene::Root()), IsEmpty());
  EXPECT_EQ(game.CurrentPage(), Page::Base);

  // The dialog takes no taps, so this one reaches the menu beneath and starts the run, with the
  // warning still on screen.
  TapNode(engine, "WindowWarning/Dialog");
  EXPECT_EQ(game.CurrentPage(), Page::Battle);
  EXPECT_TRUE(game.IsShown("WindowWarning"));
  engine.RunSeconds(4);
  EXPECT_FALSE(game.IsShown("WindowWarning"));
}

TEST_F(MenuTest, ProgressThatCannotBeSavedIsToldOnceOnScreenAndAtTheEnd) {
  std::vector<std::filesystem::path> saves;
  for (const char* name :
       {"actions", "resources", "strings", "bools", "longs", "levels", "units", "lootboxes"}) {
    saves.push_back(TemporaryPath(engine.DataFolder() / (std::string(name) + ".json")));
  }
  // A folder where a temporary file belongs makes the write fail, even for the superuser.
  game.App().FinishSaving();
  // Pending writes are finished first, so these folders do not meet a save that is still using the
  // same names.
  for (const auto& path : saves) std::filesystem::create_directory(path);
  game.Data().MoneyData()->Set(5);
  game.WaitFor("WindowWarning");
  EXPECT_EQ(game.TextOf("WindowWarning/Message"), ExtensionMethods::Translate("warning.not_saved"));
  EXPECT_THAT(TextFaults(Scene::Root()), IsEmpty());
  engine.RunSeconds(7);
  EXPECT_FALSE(game.IsShown("WindowWarning"));

  // This save fails too, yet no second warning comes up; FinishSaving still tells of the failure
  // by returning false.
  game.Data().MoneyData()->Set(6);
  engine.RunSeconds(1);
  EXPECT_FALSE(game.IsShown("WindowWarning"));
  EXPECT_FALSE(game.App().FinishSaving());

  // With the folders gone the save succeeds, and the failures before it have left one line in the
  // log between them.
  for (const auto& path : saves) std::filesystem::remove(path);
  game.Data().MoneyData()->Set(7);
  EXPECT_TRUE(game.App().FinishSaving());
  EXPECT_EQ(engine.Logged().Count("Can't write into"), 1);
  engine.Logged().Clear();
}

}  // namespace
}  // namespace vantor
