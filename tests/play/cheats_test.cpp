/*
 * Exercises the developer tools in the running game: the cheat panel, reached through
 * CheatsRuntimeContext, and the page with buttons for developers. Cheats are mostly run by id
 * through Use, without touching the panel's interface, and their effect is read from the game's
 * data, its log or the recorded SDK calls. How far the harness has started matters: a game that is
 * only launched has no data and no ads yet, while one in the menu has data and needs WaitForAds
 * for its ads.
 */
#include <gmock/gmock.h>

#include "data/cars/data_units_vantor.h"
#include "data/levels/data_levels.h"
#include "data/values/data_long.h"
#include "data/values/data_resource.h"
#include "devtools/cheats/cheats_bootstrap.h"
#include "devtools/console/realtime_console.h"
#include "devtools/panel/cheat_panel.h"
#include "devtools/panel/contracts/cheat_panel_bootstrap_asset.h"
#include "devtools/panel/contracts/cheats_runtime_context.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene.h"
#include "foundations/localization/language.h"
#include "integrations/integrations.h"
#include "road/level/level_vantor.h"
#include "road/level/levels_service.h"
#include "support/app/game_harness.h"
#include "ui/windows/window_presenter.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

constexpr char kCheatsButton[] = "WindowMainMenuVantor/Cheats";
constexpr char kLevelList[] = "WindowDevelopmentVantor/Levels";

// Works only while the game offers cheats, since a production build has no context. The cast
// throws if the registry is of another type.
CheatPanel& Panel() {
  return dynamic_cast<CheatPanel&>(CheatsRuntimeContext::Instance()->CheatsRegistry());
}

// With the default argument unless given another.
void Use(const std::string& id, const Value& argument = {}) {
  const CheatDescriptor& cheat = Require(Panel().Find(id));
  // A null argument stands for "not given" and is replaced by the cheat's default. A cheat that
  // takes no argument gets the null itself.
  cheat.run(argument.IsNull() && cheat.argument ? cheat.argument->value : argument);
}

// Returns the first info of a cheat, worked out for its default argument, so the cheat must have
// both an argument and an info.
std::string InfoOf(const std::string& id) {
  const CheatDescriptor& cheat = Require(Panel().Find(id));
  return Panel().InfosOf(cheat).at(0)->text(cheat.argument->value);
}

TEST(Cheats, AProductionBuildOffersNone) {
  GameHarness game(GameHarness::Start::Stopped);
  // Has to be set before Launch, which is why the game is created stopped.
  Platform::Current().SetDevelopmentBuild(false);
  game.Launch();
  game.EnterMenu();

  EXPECT_FALSE(game.IsShown(kCheatsButton));
  EXPECT_FALSE(CheatsRuntimeContext::Instance());
  // Inactive nodes are searched too, as a console that is merely hidden would still be in the
  // build.
  EXPECT_FALSE(Scene::Root().GetComponentInChildren<IConsole>(Search::IncludeInactive));
  EXPECT_FALSE(Scene::Root().GetComponentInChildren<IInputOverlay>(Search::IncludeInactive));
}

TEST(Cheats, AreAllOnThePanelAndWaitForTheData) {
  GameHarness game(GameHarness::Start::Launched);
  EXPECT_THAT(Panel().Tabs(), ElementsAre("Economy", "Progress", "Gameplay", "Ads", "Debug Tools"));
  EXPECT_THAT(Panel().Search(""), SizeIs(16));
  for (const char* id : CheatsBootstrap::QUICK_CHEAT_IDS) EXPECT_TRUE(Panel().Find(id)) << id;

  for (const char* group : {"Economy", "Debug Tools"}) {
    for (const CheatDescriptor* cheat : Panel().CheatsOf(group)) {
      // Cheats with isOn are switches and are passed over. The others are run before there is any
      // data, and have to cope with that.
      if (!cheat->isOn) Use(cheat->Id());
    }
  }
  Use("Progress/Set Level");
  Use("Progress/Unlock All Vehicles");
  EXPECT_EQ(InfoOf("Economy/Add Money"), "no data");
  EXPECT_EQ(InfoOf("Progress/Set Level"), "no data");

  game.EnterMenu();
  // Add Money gives 5000 by default, so a smaller sum shows that the early call was dropped and
  // not kept until the data came.
  EXPECT_LT(game.Data().MoneyData()->Value(), 5000);
}

TEST(Cheats, HandOutMoneyCardsGradesAndNearMisses) {
  GameHarness game;
  DataService& data = game.Data();
  // The info tells what the player would have afterwards, without the fraction: 123.9 + 5000 =
  // 5123.9 is shown as 5123, while the data keeps the .9.
  data.MoneyData()->Set(123.9);
  EXPECT_EQ(InfoOf("Economy/Add Money"), "5123");
  Use("Economy/Add Money");
  EXPECT_DOUBLE_EQ(data.MoneyData()->Value(), 5123.9);

  // Counts below one add nothing, so the three calls leave 2, where a plain sum would leave 1.
  for (int32_t count : {-1, 0, 2}) Use("Gameplay/Add Near Miss", count);
  EXPECT_EQ(data.AbilityCounter(), 2);

  // One card for each vehicle is enough to own it, but not what the next cheat is for: that one
  // takes them all to the highest grade.
  Use("Economy/Add Vehicle Cards", 1);
  for (const auto& car : data.Units()->Records()) EXPECT_TRUE(car->Bought());
  Use("Progress/Unlock All Vehicles");
  for (const auto& car : data.Units()->Records()) EXPECT_TRUE(car->MaxGrade());
}

TEST(Cheats, TheLootBoxGetsExactlyItsKeysWhileACarCanTakeCards) {
  GameHarness game;
  // Starting with one key tells filling up from adding: the cheat must end at 3, not at 4.
  game.Data().LevelKeysData()->Set(1);
  Use("Economy/Open Loot Box");
  EXPECT_EQ(game.Data().LevelKeysData()->Value(), 3);
  game.WaitFor("WindowLootBoxProcessingVantor");

  // So many cards leave no car that could take more. The cheat then refuses, and the single key
  // stays as it was.
  Use("Economy/Add Vehicle Cards", 100000);
  game.Data().LevelKeysData()->Set(1);
  Use("Economy/Open Loot Box");
  EXPECT_EQ(game.Data().LevelKeysData()->Value(), 1);
}

TEST(Cheats, SetLevelTakesAnyNumberAndResetShowsAtTheNextLaunch) {
  GameHarness game;
  // A number far beyond the list is kept as typed, while a negative one becomes 0.
  for (const auto& [typed, current] : {std::pair{1000, "1000"}, {-5, "0"}, {7, "7"}}) {
    Use("Progress/Set Level", typed);
    game.Engine().RunSeconds(0.5f);
    EXPECT_EQ(InfoOf("Progress/Set Level"), current);
  }

  Use("Progress/Reset Progress");
  // The running game still shows 7 after the reset. Only the relaunch starts from 0.
  EXPECT_EQ(InfoOf("Progress/Set Level"), "7");
  game.Relaunch();
  EXPECT_EQ(InfoOf("Progress/Set Level"), "0");
}

TEST(Cheats, ShowTestAdsOrSayWhyNot) {
  GameHarness game(GameHarness::Start::Launched);
  LogRecorder& log = game.Engine().Logged();
  // No ads are loaded this early, so the cheat logs the reason and shows nothing.
  Use("Ads/Show Interstitial");
  EXPECT_EQ(log.Count("Ads placement 'onlevelsuccess' is not ready or not available."), 1);

  game.EnterMenu();
  game.WaitForAds();
  Use("Ads/Show Rewarded");
  WatchAd(game.Engine());
  EXPECT_EQ(log.Count("[Cheats] Ads 'adstomoney' finished with result True."), 1);

  // The log names both languages, because the request doesn't change the one that is running.
  Use("Debug Tools/Set Language", Language::Thai);
  EXPECT_EQ(log.Count("Requested Thai, running English."), 1);
}

TEST(Cheats, TheOpenPanelKeepsTheBannerAwayAndItsTapsFromTheGame) {
  GameHarness game;
  Use("Progress/Set Level", 5);
  game.WaitForAds();
  game.Windows().RequestBanner();
  // From here on only the calls made with the panel open are counted.
  game.Calls().Clear();

  game.Engine().PressKey(Key::F1);
  game.Windows().RequestBanner();
  // The tap lands on the panel with the menu behind it. Were it passed on, it could open another
  // page, so the page must still be Base.
  game.Engine().Tap({270, 400});
  game.Engine().RunSeconds(1);
  EXPECT_EQ(game.CurrentPage(), Page::Base);
  EXPECT_THAT(game.Calls().Of("mediation", "HideBanner"), SizeIs(1));
  EXPECT_THAT(game.Calls().Of("mediation", "ShowBanner"), IsEmpty());

  game.Engine().PressKey(Key::F1);
  // Closing the panel brings the banner back, with one call and no new request from the game.
  EXPECT_THAT(game.Calls().Of("mediation", "ShowBanner"), SizeIs(1));
}

TEST(Cheats, AContainerThatThePanelRefusesIsSkipped) {
  // Takes the id "Progress/Set Level" before the real cheat can. Its run function is empty, which
  // is fine as long as the test only looks cheats up.
  struct Clashing : ICheatsContainer {
    CheatTable Cheats() override { return {{{.cheat = {"Progress", "Set Level"}, .run = {}}}}; }
  } clashing;

  GameHarness game(GameHarness::Start::Launched);
  // A context and a panel of the test's own, so that the clash doesn't touch the cheats that the
  // game has registered.
  CheatsRuntimeContext context(
      std::make_unique<CheatPanel>(std::make_shared<CheatPanelBootstrapAsset>()));
  auto& panel = dynamic_cast<CheatPanel&>(context.CheatsRegistry());
  panel.AddCheatsContainer(clashing);

  Integrations& integrations = game.App().Integrations();
  CheatsBootstrap bootstrap(context, game.Data(), *WindowPresenter::AbilityService, game.Windows(),
                            integrations.Ads(), integrations.Sdk().mediation);
  EXPECT_THAT(game.Engine().Logged().Errors(),
              ElementsAre(HasSubstr("Can't register cheats container ProgressCheats")));
  game.Engine().Logged().Clear();
  // Unlock All Vehicles clashes with nothing, but is lost with its container. Reset Progress, on
  // the same tab, is still registered.
  EXPECT_FALSE(panel.Find("Progress/Unlock All Vehicles"));
  EXPECT_TRUE(panel.Find("Progress/Reset Progress"));

  bootstrap.Dispose();
  // Disposing takes back what the bootstrap had added and leaves the one cheat of the clashing
  // container.
  EXPECT_THAT(panel.Search(""), SizeIs(1));
}

TEST(DeveloperPage, JumpsToEveryLevelAndListsThemOnce) {
  GameHarness game;
  const auto levels = game.Data().Levels()->RecordsSorted();
  // Opens the page twice, since a list that is filled again on each visit would have double the
  // entries the second time. The second visit stays open for the taps below.
  for (int visit = 0; visit < 2; ++visit) {
    game.Tap(kCheatsButton);
    game.WaitForPage(Page::DevelopmentCheats);
    EXPECT_EQ(game.Find(kLevelList).ChildCount(), std::ssize(levels));
    if (visit == 0) game.Tap("WindowDevelopmentVantor/Close");
  }
  EXPECT_THAT(TextFaults(game.Find("WindowDevelopmentVantor")), IsEmpty());

  for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i) {
    // The Ref turns empty when the old level is destroyed. Waiting for that as well matters,
    // because the old level alone would satisfy a wait for "a level" at once.
    const Ref<LevelVantor> before = game.App().Levels().Level();
    TapNode(game.Engine(), game.Find(kLevelList).Child(i));
    EXPECT_EQ(game.Data().CurrentLevel(), levels[i]);
    game.WaitUntil("the level", [&] { return !before && game.App().Levels().Level(); });
  }
  game.Tap("WindowDevelopmentVantor/Close");
  game.WaitForPage(Page::Base);
}

TEST(DeveloperPage, ItsButtonsPaySwitchAndOpenTheDebugger) {
  GameHarness game;
  game.WaitForAds();
  game.Tap(kCheatsButton);
  const double money = game.Data().MoneyData()->Value();
  game.Tap("WindowDevelopmentVantor/AddMoney");
  EXPECT_EQ(game.Data().MoneyData()->Value(), money + 10000);

  // The same button switches the counter on with the first tap and off with the second, and its
  // label has to follow.
  for (const bool isOn : {true, false}) {
    game.Tap("WindowDevelopmentVantor/FpsCounter");
    EXPECT_THAT(game.TextOf("FpsCounter/Label"), HasSubstr(isOn ? "True" : "False"));
    EXPECT_EQ(game.IsShown("FpsMeter"), isOn);
  }

  game.Tap("WindowDevelopmentVantor/MediationDebugger");
  game.WaitForPage(Page::Base);
  EXPECT_THAT(game.Calls().Of("mediation", "ShowMediationDebugger"), SizeIs(1));
}

TEST(DeveloperPage, ItsButtonsHandOutCardsABoxAndGradesAndStartARunWithNoOffer) {
  GameHarness game;
  game.Tap(kCheatsButton);
  game.Tap("WindowDevelopmentVantor/AddNearMiss");
  EXPECT_EQ(game.Data().AbilityCounter(), 1);
  game.Tap("WindowDevelopmentVantor/LootBox");
  game.WaitFor("WindowLootBoxProcessingVantor");

  // The keys for that box are still held.
  game.Windows().OnRequestPage(Page::DevelopmentCheats);
  // The run must start with the interface hidden and without offering the box, although the keys
  // would allow it.
  game.Tap("WindowDevelopmentVantor/HideUI");
  game.WaitForPage(Page::Battle);
  EXPECT_FALSE(game.IsShown("WindowLootBoxProcessingVantor"));

  // Leaves the run and starts afresh, so that the page can be opened from the menu again.
  game.Relaunch();
  game.Windows().OnRequestPage(Page::DevelopmentCheats);
  game.Tap("WindowDevelopmentVantor/AddCards");
  EXPECT_TRUE(game.Data().Units()->Records().back()->Bought());
  game.Tap("WindowDevelopmentVantor/AllVehicles");
  for (const auto& car : game.Data().Units()->Records()) EXPECT_TRUE(car->MaxGrade());
}

}  // namespace
}  // namespace vantor
