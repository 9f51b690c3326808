/*
 * Checks the in-game console from key press to result. Typed text goes into the current line,
 * Return looks the command up and raises it on the events hub with a number and a text, and the
 * history shows the outcome. Lines raised on the hub's debug event are mirrored there too. The
 * fixture opens the console, so a test begins with it ready for input.
 */
#include <gmock/gmock.h>

#include "devtools/console/realtime_console.h"
#include "engine/core/text.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "foundations/statics/events_container_service.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class ConsoleTest : public testing::Test {
 protected:
  ConsoleTest() {
    // The hub is set before the console is spawned, so that the component can find it from the
    // start.
    ComponentBase::SetEventsContainerService(&hub);
    console = engine
                  .Spawn(R"({"name": "Console", "components": {"RealtimeConsole": {
                    "hints": [{"cheat": "SetMap", "values": ["Town"]}]}}})")
                  ->GetComponent<RealtimeConsole>();
    PressOpenKey();
  }

  // As a keyboard does it, with the character.
  void PressOpenKey(const std::string& character = "`") {
    Input::Current().FeedText(character);
    Press(Key::BackQuote);
  }

  void Press(Key key) {
    engine.PressKey(key);
    engine.RunFrames(3);
  }

  void Type(const std::string& text) {
    Input::Current().FeedText(text);
    engine.RunFrames();
  }

  void Enter(const std::string& text) {
    Type(text);
    Press(Key::Return);
  }

  EngineHarness engine;
  EventsContainerService hub;
  Ref<RealtimeConsole> console;
};

TEST_F(ConsoleTest, EachPressOfTheOpenKeySwitchesOnceAndIsNotTyped) {
  EXPECT_TRUE(console->IsOpen());
  Type("`de");
  EXPECT_EQ(console->CurrentCheat(), "de");

  // The same physical key sends this letter on a Russian layout. Reopening also clears the line,
  // so "de" is gone.
  PressOpenKey("ё");
  EXPECT_FALSE(console->IsOpen());
  PressOpenKey("ё");
  EXPECT_TRUE(console->IsOpen());
  EXPECT_EQ(console->CurrentCheat(), "");
}

TEST_F(ConsoleTest, KnownCommandsReachTheHubWithTheirArguments) {
  std::string heard;
  const Subscription listening = hub.Cheat.Add([&](Cheat cheat, float number, const auto& text) {
    heard = Format("{0}|{1}|{2}", cheat, number, text);
  });

  // A single argument is a number or a text, and two are a text and then a number; a second that
  // is no number reads as 0. Case does not matter, but a leading space makes the command unknown.
  const std::pair<const char*, const char*> cases[] = {
      {"SetMap 3", "SetMap|3|"},
      {"SetMap town", "SetMap|0|town"},
      {"setmap town 2.5", "SetMap|2.5|town"},
      {"SetMap town x", "SetMap|0|town"},
      {"DEBUG", "Debug|0|"},
      {" debug", ""},
      {"none", ""},
  };
  for (const auto& [typed, expected] : cases) {
    // An unknown command raises nothing, so the text of an earlier one would otherwise remain.
    heard.clear();
    Enter(typed);
    EXPECT_EQ(heard, expected) << typed;
    EXPECT_THAT(console->VisibleHistory().back(), HasSubstr(*expected ? "done" : "not found!"));
  }
  EXPECT_FALSE(console->DebugOn());
  EXPECT_EQ(engine.Logged().Count("Use cheat [SetMap]! Parameters [float:2.5; string:town]"), 1);
}

TEST_F(ConsoleTest, TabCyclesThroughTheHintsAndTypingGoesOnAfterThem) {
  Type("S");
  // Hints do respect case, although Return accepts a command in capitals.
  EXPECT_THAT(console->CurrentHints(), IsEmpty());
  Press(Key::Backspace);
  Type("s");
  EXPECT_THAT(console->CurrentHints(), ElementsAre("suicide", "setmap", "setmap town"));

  // Tab fills the line but keeps the hints found for the typed "s"; after the third it wraps to
  // the first.
  for (const char* expected : {"suicide", "setmap", "setmap town", "suicide"}) {
    Press(Key::Tab);
    EXPECT_EQ(console->CurrentCheat(), expected);
  }
  Type(" 2");
  EXPECT_EQ(console->CurrentCheat(), "suicide 2");
  EXPECT_THAT(console->CurrentHints(), IsEmpty());
}

TEST_F(ConsoleTest, ArrowsRecallCommandsInARing) {
  for (const char* command : {"a", "b", "c"}) Enter(command);

  for (const char* expected : {"c", "b", "a", "c"}) {
    Press(Key::Up);
    EXPECT_EQ(console->CurrentCheat(), expected);
  }
  // The ring closes both ways: from the newest, "c", a step down leads to the oldest, "a".
  Press(Key::Down);
  EXPECT_EQ(console->CurrentCheat(), "a");
}

TEST_F(ConsoleTest, ShowsTheNewestMirroredLinesThatFit) {
  Screen::Current().SetWindowSize({1080, 1080});
  engine.RunFrames();
  for (int i = 0; i < 30; ++i) hub.Debug.Raise(LogLevel::Plain, Format("line {0}", i), {}, {});
  hub.Debug.Raise(LogLevel::Error, "last", console, {"stack"});

  const auto lines = console->VisibleHistory();
  ASSERT_THAT(lines, SizeIs(16));
  EXPECT_EQ(lines.front(), "<color=#00FFFF>[12:00:00] </color>line 15");
  EXPECT_THAT(lines.back(), EndsWith("last from <color=#FFEB04>Console</color>"));
}

TEST_F(ConsoleTest, WhileOpenTheGameGetsOnlyTheFunctionKeys) {
  Input& input = Input::Current();
  // Fed as held down without a release, so that the last check can see Escape again once the
  // console has closed.
  input.FeedKey(Key::Escape, true);
  input.FeedKey(Key::F3, true);
  engine.RunFrames();
  EXPECT_FALSE(input.WasKeyPressed(Key::Escape));
  EXPECT_TRUE(input.WasKeyPressed(Key::F3));

  const Vec2 closeButton(480, 700);
  engine.Tap(closeButton);
  engine.RunFrames(3);
  EXPECT_FALSE(console->IsOpen());
  EXPECT_TRUE(input.IsKeyDown(Key::Escape));
}

}  // namespace
}  // namespace vantor
