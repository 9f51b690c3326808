/*
 * Drives the cheat panel as a player would, with keys, taps and drags on the shipped layout, and
 * checks the declarations behind it. Containers hand the panel their cheats, which it groups into
 * tabs, searches and runs. Tests without the fixture cover argument checks and the shared context;
 * the others look at the panel's state, the log or the input left for the game.
 */
#include "devtools/panel/cheat_panel.h"

#include <gmock/gmock.h>

#include "devtools/panel/contracts/cheat_icons_catalog.h"
#include "devtools/panel/contracts/cheat_panel_bootstrap_asset.h"
#include "devtools/panel/contracts/cheats_runtime_context.h"
#include "devtools/panel/contracts/guards.h"
#include "engine/content/content.h"
#include "engine/platform/input.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "support/engine_harness.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Property;
using testing::Throws;
using testing::ThrowsMessage;

// Places in the picture with the shipped panel. It shows its first tab.
constexpr Vec2 kOpenButton{6, 480};
constexpr Vec2 kFirstRunButton{160, 685};
constexpr Vec2 kFirstField{330, 685};
// Outside the open panel, so a press here belongs to the game.
constexpr Vec2 kBelowThePanel{270, 200};

// Cheats returns a copy of the table, so a test fills in tags, arguments and actions before it
// adds the container.
struct ListedCheats : ICheatsContainer {
  explicit ListedCheats(std::initializer_list<CheatAttribute> names) {
    for (const CheatAttribute& name : names) table.cheats.push_back({.cheat = name, .run = {}});
  }

  CheatTable Cheats() override { return table; }

  CheatTable table;
};

std::vector<std::string> Ids(const std::vector<CheatDescriptor*>& cheats) {
  std::vector<std::string> ids;
  for (const CheatDescriptor* cheat : cheats) ids.push_back(cheat->Id());
  return ids;
}

// The real asset is used because the tap positions above depend on its layout.
std::shared_ptr<CheatPanelBootstrapAsset> ShippedBootstrap() {
  return Content::Load<CheatPanelBootstrapAsset>(CheatPanelBootstrapAsset::RESOURCES_PATH);
}

class CheatPanelTest : public testing::Test {
 protected:
  // The extra frames let the panel appear at its place before a tap is aimed at it.
  void Open() {
    engine.PressKey(Key::F1);
    engine.RunFrames(3);
  }

  // Declared before the panel so that it exists while the bootstrap loads and is destroyed after
  // the panel.
  EngineHarness engine;
  CheatPanel panel{ShippedBootstrap()};
};

TEST(CheatContracts, BadDeclarationsAreRejectedByTheArgumentsName) {
  // Spaces alone count as empty for the group name and the icon key. Where two arguments are blank
  // the first one is named, so a later one is reached by filling in those before it.
  const std::pair<const char*, std::function<void()>> blanks[] = {
      {"groupName", [] { CheatAttribute("  "); }},
      {"description", [] { CheatDescriptionAttribute(""); }},
      {"iconKey", [] { CheatIconAttribute(CheatIconLoadMode::FromResources, " "); }},
      {"targetCheatGroup", [] { AdditionalCheatInfoAttribute("", ""); }},
      {"targetCheatName", [] { AdditionalCheatInfoAttribute("Ads", ""); }},
      {"id", [] { CheatsListWindowData("", "", {}); }},
      {"title", [] { CheatsListWindowData("id", "", {}); }},
  };
  for (const auto& [argument, declare] : blanks) {
    EXPECT_THAT(declare,
                Throws<EmptyStringError>(Property(&EmptyStringError::Parameter, argument)));
  }
  // A title must not be empty, but unlike the names above it may consist of spaces.
  EXPECT_NO_THROW(CheatsListWindowData("id", "  ", {}));
  EXPECT_THROW(StringExtensions::ThrowIfNullOrEmpty(std::nullopt, "id"), ArgumentNullError);

  // With 0 for both, the width is the one reported. Infinity and NaN are refused as well.
  const std::tuple<float, float, const char*> sizes[] = {
      {0, 0, "width"}, {INFINITY, 10, "width"}, {10, NAN, "height"}};
  for (const auto& size : sizes) {
    EXPECT_THAT([&] { CheatPanelWindowSize(get<0>(size), get<1>(size)); },
                ThrowsMessage<OutOfRangeError>(HasSubstr(get<2>(size))));
  }
}

TEST(CheatContracts, ConfiguringDropsMissingAndRepeatedStyleSheets) {
  const auto first = std::make_shared<CheatStyleSheet>();
  const auto second = std::make_shared<CheatStyleSheet>();
  CheatPanelBootstrapAsset asset;
  asset.Configure({}, "Root", false, {}, {}, {first, nullptr, first, second});
  EXPECT_THAT(asset.CustomStyleSheets(), ElementsAre(first, second));
}

TEST(CheatContracts, DisposingTheContextEndsThePanelAndEmptiesBothSlots) {
  EngineHarness engine;
  CheatsRuntimeContext context(std::make_unique<CheatPanel>(ShippedBootstrap()));
  // The slot holds the address of a local object and would dangle if Dispose did not clear it.
  // Disposing twice must do no harm.
  CheatsRuntimeContext::SetInstance(&context);
  EXPECT_TRUE(CheatExternalCommandsBridge::Instance());
  EXPECT_TRUE(Scene::Find("CheatPanel"));

  context.Dispose();
  context.Dispose();
  EXPECT_FALSE(CheatsRuntimeContext::Instance());
  EXPECT_FALSE(CheatExternalCommandsBridge::Instance());
  EXPECT_FALSE(Scene::Find("CheatPanel"));
}

TEST_F(CheatPanelTest, TheFirstIconOfAKeyCountsAndARepeatIsReportedOnce) {
  engine.WriteContent("Icons", R"({"entries": [
    {"Key": "a", "Icon": "Sprites/Icons/coin"}, {"Key": "a", "Icon": "Sprites/Icons/key"},
    {"Key": "b"}, {"Key": " "}, {"Key": " "}]})");
  const auto catalog = Content::Load<CheatIconsCatalog>("Icons");
  catalog->SetLogService(&panel);

  std::shared_ptr<Texture> icon;
  // Keys are case sensitive, and an entry without an icon counts as not found.
  EXPECT_FALSE(catalog->TryGetIcon("A", icon));
  EXPECT_FALSE(catalog->TryGetIcon("b", icon));
  ASSERT_TRUE(catalog->TryGetIcon("a", icon));
  EXPECT_EQ(icon->AssetPath(), "Sprites/Icons/coin");
  // Three lookups give one warning, and the repeated blank key gives none.
  EXPECT_THAT(engine.Logged().Lines(LogLevel::Warning),
              ElementsAre("Duplicate cheat icon key 'a' in catalog 'Icons'."));
}

TEST_F(CheatPanelTest, CheatsAreOrderedAcrossContainersAndFoundByTheirTags) {
  ListedCheats first{{"A", "Late", 20}, {"B", "Only"}, {"C", "Hidden"}};
  ListedCheats second{{"A", "Soon", 10}};
  ListedCheats clashing{{"D", "New"}, {"A", "Late"}};
  second.table.cheats[0].tags = {"cash"};
  panel.AddCheatsContainer(first);
  panel.AddCheatsContainer(second);
  // The clash on A/Late turns away the whole container: its new group D does not show up in Tabs
  // below.
  EXPECT_THROW(panel.AddCheatsContainer(clashing), ArgumentError);
  panel.SetOrderForGroup("B", 0);
  panel.Unregister("C");

  EXPECT_THAT(panel.Tabs(), ElementsAre("B", "A"));
  EXPECT_THAT(Ids(panel.CheatsOf("A")), ElementsAre("A/Soon", "A/Late"));
  // Part of a tag is enough, whatever the case: CAS finds cash. An empty search lists whatever is
  // left.
  EXPECT_THAT(Ids(panel.Search("CAS")), ElementsAre("A/Soon"));

  panel.RemoveCheatsContainer(first);
  EXPECT_THAT(Ids(panel.Search("")), ElementsAre("A/Soon"));
}

TEST_F(CheatPanelTest, TheKeyAndTheButtonSwitchItAndTheStateIsReported) {
  std::vector<CheatPanelState> states;
  const Subscription listening =
      panel.OnCheatPanelStateChanged.Add([&](CheatPanelState state) { states.push_back(state); });

  engine.RunFrames(2);
  engine.Tap(kOpenButton);
  engine.PressKey(Key::F1);
  engine.RunFrames(2);
  // Dragging moves the button without switching the panel, so the states stay at two. The tap
  // below then hits the button at its new place.
  engine.Drag(kOpenButton, kBelowThePanel);
  engine.RunFrames(2);
  EXPECT_THAT(states, ElementsAre(CheatPanelState::Opened, CheatPanelState::Closed));

  engine.Tap(kBelowThePanel);
  EXPECT_TRUE(panel.IsOpen());
}

TEST_F(CheatPanelTest, AButtonRunsItsCheatWithTheTypedArgumentAndSurvivesItsFaults) {
  std::vector<Value> received;
  ListedCheats cheats{{"A", "Give"}};
  cheats.table.cheats[0].argument = {"amount", 5};
  cheats.table.cheats[0].run = [&](const Value& amount) {
    received.push_back(amount);
    throw Exception("out of stock");
  };
  cheats.table.infos.push_back(
      {{"A", "Give"}, [&](const Value&) -> std::string { throw Exception("no figure"); }});
  panel.AddCheatsContainer(cheats);
  Open();

  engine.Tap(kFirstRunButton);
  engine.Tap(kFirstField);
  // The typed text replaces the default 5 instead of being added to it, and arrives as the number
  // 42.
  Input::Current().FeedText("42");
  engine.RunFrames(2);
  engine.Tap(kFirstRunButton);

  EXPECT_THAT(received, ElementsAre(Value(5), Value(42)));
  EXPECT_EQ(engine.Logged().Count("out of stock"), 2);
}

TEST_F(CheatPanelTest, APointerStaysWithWhicheverItWentDownOn) {
  Open();
  Input& input = Input::Current();

  // The panel takes the press and keeps it until release, even after the pointer has left it. The
  // wheel is withheld from the game too.
  engine.Press(kFirstRunButton);
  EXPECT_THAT(input.CanvasPointers(), IsEmpty());
  input.FeedWheel(1);
  engine.RunFrames();
  EXPECT_EQ(input.Wheel(), 0);
  engine.MoveTo(kBelowThePanel);
  EXPECT_THAT(input.CanvasPointers(), IsEmpty());
  engine.Release();

  // A press that began in the game stays there when it moves over the panel.
  engine.Press(kBelowThePanel);
  engine.MoveTo(kFirstRunButton);
  EXPECT_EQ(input.Pointers().size(), 1u);
  engine.Release();

  engine.PressKey(Key::F1);
  engine.RunFrames(2);
  // Once closed, the panel no longer claims the same spot.
  engine.Press(kFirstRunButton);
  EXPECT_EQ(input.Pointers().size(), 1u);
}

}  // namespace
}  // namespace vantor
