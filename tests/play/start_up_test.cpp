/*
 * Follows the game from launch to menu and back out again: the wait for the terms, the services
 * that start after it, content faults that end the start, and closing at many different frames.
 * The Start value given to the harness says how far it goes by itself, and a test that changes
 * content or launches by hand begins with Stopped. What happened is read from the recorded service
 * calls, the log and the engine's state. Closing and relaunching share one process, so whatever is
 * left behind by one game would show up in the next.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "data/values/data_bool.h"
#include "engine/core/static_slot.h"
#include "engine/core/task.h"
#include "engine/core/wait.h"
#include "engine/engine.h"
#include "engine/platform/platform.h"
#include "engine/platform/process.h"
#include "support/app/game_harness.h"
#include "ui/windows/window_presenter.h"

namespace vantor {
namespace {

using Start = GameHarness::Start;
using testing::IsEmpty;

// The names stand in the order in which they were reported.
std::vector<std::string> Milestones(const GameHarness& game) {
  std::vector<std::string> names;
  for (const Dictionary& event : game.Calls().Events("technical")) {
    names.push_back(event.At("name").ToString());
  }
  return names;
}

TEST(StartUpTest, NothingStartsUntilTheTermsAreAccepted) {
  GameHarness game(Start::Launched);
  game.WaitFor("TermsPopup");
  // Neither time nor Escape gets past the terms. Loading itself goes on behind them, which is why
  // the percentage still reaches 100.
  game.Engine().RunSeconds(5);
  game.Engine().PressKey(Key::Escape);

  EXPECT_EQ(game.CurrentPage(), Page::LoadingScreen);
  EXPECT_EQ(game.TextOf("WindowLoadingScreen/Percent"), "100");
  EXPECT_THAT(game.Calls().Of("productAnalytics", "Activate"), IsEmpty());
  EXPECT_THAT(game.Calls().Of("mediation", "Initialize"), IsEmpty());

  game.Tap("TermsPopup/Accept");
  game.WaitForPage(Page::Base);
  EXPECT_FALSE(game.IsShown("WindowLoadingScreen"));
  EXPECT_TRUE(game.Data().Privacy()->Value());
  EXPECT_EQ(game.Calls().Of("productAnalytics", "Activate").size(), 1);
  EXPECT_EQ(game.Calls().Of("mediation", "Initialize").size(), 1);
  // A superset, since other milestones may be reported as well.
  EXPECT_THAT(Milestones(game), testing::IsSupersetOf({"02_game_loaded", "03_gameplay_started"}));
}

// One entry per frame, so that the order of the two changes can be read from the list afterwards.
struct StartFrame {
  bool isHurried;
  bool hasMenuReported;
};

// Notes each frame whether it ran hurried, and whether the menu had reported its set-up by then.
Task<> NoteStartFrames(const GameHarness* game, std::vector<StartFrame>* frames) {
  // Has no end of its own and keeps using both pointers, so it must be stopped before either of
  // them goes.
  for (;;) {
    const std::vector<std::string> milestones = Milestones(*game);
    const bool hasMenuReported = std::ranges::count(milestones, "03_gameplay_started") > 0;
    frames->push_back({Engine::Current().IsHurried(), hasMenuReported});
    co_await NextFrame();
  }
}

// The menu reports its set-up a few frames after it opens, and frames that kept to the beat there
// would only keep the player waiting.
TEST(StartUpTest, FramesHurryFromTheAcceptedTermsUntilTheMenuHasReportedItsSetUp) {
  GameHarness game(Start::Launched);
  std::vector<StartFrame> frames;
  // Declared after the game and the list, and so destroyed before them, along with the task that
  // uses both.
  TaskScope tasks;
  tasks.Run(NoteStartFrames(&game, &frames));
  game.WaitFor("TermsPopup");
  game.Engine().RunSeconds(1);
  EXPECT_TRUE(std::ranges::none_of(frames, &StartFrame::isHurried));

  game.Tap("TermsPopup/Accept");
  game.WaitForPage(Page::Base);
  // The report comes a few frames after the page opens; these frames take the notes past it.
  game.Engine().RunFrames(3);
  const auto hurried = std::ranges::find_if(frames, &StartFrame::isHurried);
  const auto reported = std::ranges::find_if(frames, &StartFrame::hasMenuReported);
  // The range below ends at this frame, so there has to be one.
  ASSERT_NE(reported, frames.end());
  EXPECT_LT(hurried, reported);
  // Covers the frames from the first hurried one up to, but not including, the first after the
  // report. If they were 100 and 160, frames 100 to 159 would all have to be hurried, without a
  // gap.
  EXPECT_TRUE(std::ranges::all_of(hurried, reported, std::identity(), &StartFrame::isHurried));
  EXPECT_FALSE(Engine::Current().IsHurried());
}

TEST(StartUpTest, WithoutConsentTheAnswerIsPassedOnAndTheGameStaysOnTheLoadingScreen) {
  GameHarness game(Start::Stopped);
  game.Launch();
  game.WaitFor("TermsPopup");
  // Ends the wait for the terms without an acceptance.
  Destroy(&game.Find("TermsPopup"));
  game.Engine().RunSeconds(10);

  EXPECT_EQ(game.CurrentPage(), Page::LoadingScreen);
  EXPECT_EQ(game.Engine().Logged().Count(
                "[GameService][Linux] - Initialization aborted. No user consent"),
            1);
  EXPECT_FALSE(Engine::Current().IsHurried());
  // The refusal is still passed on to the ads once, though neither they nor the analytics are
  // started.
  EXPECT_EQ(game.Calls().Of("mediation", "SetHasUserConsent").size(), 1);
  EXPECT_THAT(game.Calls().Of("mediation", "Initialize"), IsEmpty());
  EXPECT_THAT(game.Calls().Of("productAnalytics", "Activate"), IsEmpty());
}

TEST(StartUpTest, TheTermsAreAskedForUntilTheyHaveBeenAccepted) {
  GameHarness game(Start::Launched);
  for (const bool isAsked : {true, true, false}) {
    game.Engine().RunSeconds(3);
    ASSERT_EQ(game.IsShown("TermsPopup"), isAsked);
    // The log outlasts a relaunch. The first round sees one such line and leaves the terms
    // unanswered; the second sees two and goes on to the menu, accepting them. The third must then
    // not be asked.
    if (game.Engine().Logged().Count("Start waiting") > 1) game.EnterMenu();
    game.Quit();
    game.Engine().Relaunch();
    game.Launch();
  }
  game.EnterMenu();
  EXPECT_EQ(game.Data().Launches(), 3);
}

// A part of the start that fails would leave the loading screen waiting for it for good.
TEST(StartUpTest, ContentThatTheStartCannotGetPastEndsTheGameWithItsFault) {
  // One way to break the start: the text to look for in a table, what to put in its place, and the
  // fault the game must end with.
  struct Fault {
    std::string table;
    std::string shipped;
    std::string broken;
    std::string said;
  };
  const Fault faults[] = {
      {"Tables/Cars", "\"Vehicles/Models/hatchback\"", "\"Vehicles/Models/gone\"",
       "The car vehicles.hatchback has no model at 'Vehicles/Models/gone'"},
      {"Tables/Levels", "\"Prefabs/Stages/stages.", "\"Prefabs/Stages/gone.",
       "Tables/Levels.json: no level can be loaded"},
  };
  for (const Fault& fault : faults) {
    SCOPED_TRACE(fault.table);
    GameHarness game(Start::Stopped);
    std::string table =
        ReadTestFile(Process::ProgramFolder() / "content" / (fault.table + ".json"));
    // If the shipped table no longer held this text, nothing would be broken and the test would
    // wait for a fault that cannot come.
    ASSERT_THAT(table, testing::HasSubstr(fault.shipped));
    // Replaces every occurrence, as one intact stage would leave a level to load. Each search
    // starts from the beginning, and the loop ends because the broken text does not contain the
    // shipped one.
    for (size_t at; (at = table.find(fault.shipped)) != std::string::npos;) {
      table.replace(at, fault.shipped.size(), fault.broken);
    }
    game.Engine().WriteContent(fault.table, table);
    game.Launch();

    ASSERT_TRUE(game.Engine().RunUntil([&] { return !game.Engine().Fault().empty(); }));
    EXPECT_EQ(game.Engine().Fault(), fault.said);
    EXPECT_TRUE(Platform::Current().IsQuitting());
    game.Engine().Logged().Clear();
  }
}

TEST(ClosingTest, TheGameCanBeClosedInAnyFrameOfItsStart) {
  for (const bool hasAccepted : {false, true}) {
    GameHarness game(hasAccepted ? Start::Menu : Start::Launched);
    // The frame counts lie closest together from 8 to 14. With 0 the game is closed before it has
    // run a frame.
    for (const int frames : {0, 1, 2, 3, 5, 8, 9, 10, 11, 12, 13, 14, 16, 20, 24, 28, 40}) {
      game.Quit();
      game.Engine().Relaunch();
      game.Launch();
      game.Engine().RunFrames(frames);
      Platform::Current().Quit();
    }
    // After all the interrupted starts, an ordinary one must still reach the menu.
    game.Relaunch();
    EXPECT_EQ(game.CurrentPage(), Page::Base);
  }
}

TEST(ClosingTest, AnotherGameCanFollowInTheSameProcessButNotRunBesideIt) {
  GameHarness game;
  game.Tap("WindowMainMenuVantor/Garage");
  game.WaitForPage(Page::Shop);
  EXPECT_THROW(AppInstaller(), InvalidOperationError);
  // The next game has to start both on the engine that is already running and on a relaunched one.
  for (const bool isEngineRelaunched : {false, true}) {
    game.Quit();
    // The first game's scene is still there, but nothing static leads to it.
    EXPECT_FALSE(WindowPresenter::UIMain);
    // A slot still filled here would hand the next game something that belongs to the one just
    // closed.
    EXPECT_THAT(StaticState::Filled(), IsEmpty());
    if (isEngineRelaunched) game.Engine().Relaunch();
    game.Launch();
    game.EnterMenu();
    EXPECT_THAT(game.Engine().Logged().Errors(), IsEmpty()) << isEngineRelaunched;
    // So that the next game to end ends in the middle of a run.
    game.StartRun();
  }
}

}  // namespace
}  // namespace vantor
