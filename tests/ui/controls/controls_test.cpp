/*
 * Drives tabs, toggles, sliders and drag areas the way a player or other code would, and checks
 * what they show, report and log. The nodes are described in JSON and spawned on a canvas, taps
 * and drags go through the canvas probe, and listeners or the fake windows service collect what
 * comes out. The tab tests share one holder with two tabs, A and B.
 */
#include <gmock/gmock.h>

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "support/canvas_probe.h"
#include "support/ui/fake_windows_service.h"
#include "ui/controls/tab_navigator.h"
#include "ui/controls/tab_values_id_container.h"
#include "ui/controls/ui_drag_input.h"
#include "ui/controls/ui_toggle.h"

namespace vantor {
namespace {

using testing::ElementsAre;

// Holds its tabs by value, as a window does.
struct TabHolder : Component {
  // The names given here are the keys that the JSON of the tests fills in.
  void Describe(Fields& fields) override {
    fields("tabs", tabs);
    fields("values", values);
  }

  TabNavigator tabs;
  TabValuesIDContainer values;
};
VANTOR_CONTENT_TYPE(TabHolder);

class Tabs : public testing::Test {
 protected:
  Color ColorOf(std::string_view tab) {
    return Scene::Find(tab)->GetComponent<Image>()->GetColor();
  }

  EngineHarness _harness;
  // Both entries of "tabValues" have the value 1 on purpose, so that the tests can tell which of
  // two duplicates a lookup by value finds. Only the second has a warning mark.
  Ref<TabHolder> _holder = SpawnCanvas(_harness, R"({"components": {"TabHolder": {
      "tabs": {"tabs": [{"id": "a", "buttonSelector": "A", "colorSwitches": ["A"]},
                        {"id": "b", "buttonSelector": "B", "colorSwitches": ["B"]}]},
      "values": {"tabValues": [{"id": "old", "value": 1, "rectTr": "A"},
                               {"id": "b", "value": 1, "rectTr": "B", "rectWarning": "B/Warning"}]}}},
    "children": [
      {"name": "A", "include": "UI/Kit/Tab", "components": {"RectTransform": {"position": [-200, 0]}}},
      {"name": "B", "include": "UI/Kit/Tab"}]})")
                               ->GetComponentInChildren<TabHolder>();
};

TEST_F(Tabs, OnlyTheTappedOrNamedTabIsHighlighted) {
  const Color off = ColorOf("A");
  _holder->tabs.Init({});
  TapNode(_harness, "A");
  const Color on = ColorOf("A");
  EXPECT_NE(on, off);

  // The value 1 belongs to "old" and to "b", and the later entry wins: the id is "b", so the
  // highlight moves from A to B.
  _holder->tabs.OnSelect.Raise(_holder->values.GetID(1));
  EXPECT_THAT((std::array{ColorOf("A"), ColorOf("B")}), ElementsAre(off, on));
  // No entry has the value 9, so the id names no tab and both highlights go off.
  _holder->tabs.OnSelect.Raise(_holder->values.GetID(9));
  EXPECT_THAT((std::array{ColorOf("A"), ColorOf("B")}), ElementsAre(off, off));
}

TEST_F(Tabs, StatesShowOnlyWhenApplied) {
  TabValuesIDContainer& values = _holder->values;
  const Node& warning = values.GetTabInfo("b")->RectWarning()->GetNode();
  // The last argument says whether to apply the state at once. With false it is merely stored, and
  // the mark stays hidden.
  values.SetWarningState(1, true, false);
  EXPECT_FALSE(warning.IsActive());
  values.SetWarningState(1, true, true);
  EXPECT_TRUE(warning.IsActive());

  values.SetUpgradableState(1, true, true);
  // An unknown value must be ignored without harm to the states stored for the others.
  values.SetState(9, true, true);
  values.SetState(1, true, false);
  // The value 1 again means "b", which was set to shown. Nothing set a state for "old", so
  // applying hides it.
  values.ApplyTabStates();
  EXPECT_FALSE(values.GetRectTr("old")->GetNode().IsActive());
  EXPECT_TRUE(values.GetRectTr(1)->GetNode().IsActive());
  // An id that is not in the list gives back the caller's default.
  EXPECT_EQ(values.GetValue("c", -5), -5);
}

TEST(UIToggle, EachOfItsControlsSwitchesItOnceAndAllOfThemFollow) {
  EngineHarness harness;
  const auto canvas = SpawnCanvas(harness, R"(
    {"name": "Switch", "include": "UI/Kit/Toggle", "components": {"UIToggle": {
      "toggle": "Box", "slider": "Box", "targetTextContainer": "Box", "onTextKey": "yes"}}},
    {"name": "Box", "components": {"Toggle": {}, "Slider": {}, "Label": {}}})");
  const auto toggle = canvas->GetComponentInChildren<UIToggle>();
  const Ref<Node> box = canvas->Find("Box");
  std::vector<int> seen;
  Subscriptions subscriptions;
  // Both listeners write to one list, so it shows their order too. A bool lands there as 1 or 0,
  // and the sound as its number, 12.
  subscriptions += toggle->OnValueChanged.Add([&](bool on) { seen.push_back(on); });
  subscriptions += toggle->OnSoundPlayed.Add([&](int32_t sound) { seen.push_back(sound); });
  harness.RunFrames();

  TapNode(harness, "Switch");
  EXPECT_EQ(toggle->GetNode().GetComponent<Image>()->GetSprite()->Name(), "switch_on");
  EXPECT_EQ(box->GetComponent<Label>()->Text(), "yes");
  EXPECT_EQ(box->GetComponent<Slider>()->GetValue(), 1);

  box->GetComponent<Toggle>()->SetOn(false);
  // A slider past the middle counts as on: 0.6 reports true.
  box->GetComponent<Slider>()->SetValue(0.6f);
  // The second false mutes the change, so the list ends with a false that no 12 follows. The three
  // changes before it gave one pair each, which shows that the controls following along do not
  // report again.
  toggle->SetState(false, false);
  EXPECT_THAT(seen, ElementsAre(true, 12, false, 12, true, 12, false));
  EXPECT_FALSE(box->GetComponent<Toggle>()->IsOn());
}

TEST(UISlider, LogsAnErrorWhenItIsMoved) {
  EngineHarness harness;
  const auto node = harness.Spawn(R"({"components": {"Slider": {}, "UISlider": {"slider": "."}}})");
  node->GetComponent<Slider>()->SetValue(0.5f);
  EXPECT_THAT(harness.Logged().Errors(), ElementsAre(testing::HasSubstr("Try move slider")));
}

TEST(UIDragInput, ReportsOneStartForEachTouchAndEveryMove) {
  EngineHarness harness;
  FakeWindowsService windows;
  const auto canvas = SpawnCanvas(harness, R"({"name": "Area", "components": {
    "RectTransform": {"anchor": "Stretch"}, "Image": {}, "EventTrigger": {},
    "UIDragInput": {"trigger": ".", "key": "garage"}}})");
  canvas->GetComponentInChildren<UIDragInput>()->Construct(&windows);

  // Two frames of dragging give one start and two moves; the second drag is a new touch and gives
  // a start and one move.
  DragNode(harness, *canvas, {300, 0}, 2);
  DragNode(harness, *canvas, {300, 0}, 1);
  EXPECT_THAT(windows.drags,
              ElementsAre("start garage", "garage", "garage", "start garage", "garage"));
}

}  // namespace
}  // namespace vantor
