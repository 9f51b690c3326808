/*
 * Builds one canvas from JSON, drives it with simulated presses, drags and wheel turns, and checks
 * which node reacts. The fixture subscribes to two buttons and to the Area behind them, and those
 * handlers append to one shared list, so an expectation on the list shows both who got the input
 * and in what order. Tap empties the list as it returns it; after a bare press or a drag, a test
 * that goes on has to do so itself.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/input/event_system.h"
#include "engine/canvas/input/event_trigger.h"
#include "support/canvas_probe.h"

namespace vantor {
namespace {

using testing::ElementsAre;

// Area comes first and fills the canvas, so it gets the presses that nothing above it takes. Strip
// is 1600 wide in a view of 600, which leaves 1000 units to scroll. At rest Near spans 300 to 500
// and is visible, while Far starts at 620, past the clip edge at 600. Near has no Image of its
// own: the hit lands on its child and has to bubble up.
constexpr std::string_view kControls = R"(
  {"name": "Area", "components": {
    "RectTransform": {"anchor": "Stretch"}, "Image": {"color": "#0000"}, "EventTrigger": {}}},
  {"name": "Scroll", "components": {
    "RectTransform": {"size": [600, 200]}, "Image": {}, "RectClip": {}, "CanvasGroup": {},
    "ScrollView": {"content": "Strip", "inertia": false}},
   "children": [{"name": "Strip", "components": {
      "RectTransform": {"anchor": "Left", "size": [1600, 200]}},
    "children": [
      {"name": "Near", "components": {
        "RectTransform": {"anchor": "Left", "position": [300, 0], "size": [200, 200]},
        "Button": {"onClick": [{"target": "Mark", "operation": "SetActive", "argument": true}]}},
       "children": [{"components": {"RectTransform": {"anchor": "Stretch"}, "Image": {}}}]},
      {"name": "Far", "components": {
        "RectTransform": {"anchor": "Left", "position": [620, 0], "size": [200, 200]},
        "Image": {}, "Button": {}}}]}]},
  {"name": "Mark", "active": false},
  {"name": "Toggle", "components": {
    "RectTransform": {"anchor": "Top", "size": [200, 200]}, "Image": {}, "Toggle": {}}},
  {"name": "Slider", "components": {
    "RectTransform": {"anchor": "Bottom", "size": [800, 100]}, "Image": {},
    "Slider": {"max": 8, "wholeNumbers": true, "fill": "Fill"}},
   "children": [{"name": "Fill", "components": {"RectTransform": {"anchor": "Stretch"}}}]})";

// At the default size, and letterboxed in a large window.
class CanvasPointer : public testing::TestWithParam<int> {
 protected:
  CanvasPointer() {
    // The handler copies name, because the loop variable is gone by the time a click comes in.
    for (const std::string name : {"Near", "Far"}) {
      _subscriptions += Get<Button>(name)->OnClick.Add([=, this] { _seen.push_back(name); });
    }
    const auto area = Get<EventTrigger>("Area");
    _subscriptions += area->OnPressed.Add([this](auto&) { _seen.push_back("Down"); });
    _subscriptions += area->OnReleased.Add([this](auto&) { _seen.push_back("Up"); });
    _subscriptions += area->OnClicked.Add([this](auto&) { _seen.push_back("Click"); });
  }

  Node& Find(std::string_view name) { return *_canvas->FindDescendant(name); }

  template <class T>
  Ref<T> Get(std::string_view name) {
    return Find(name).GetComponent<T>();
  }

  std::vector<std::string> Tap(std::string_view name) {
    TapNode(_harness, name);
    return std::exchange(_seen, {});
  }

  // The order of these members matters: the canvas is spawned into the harness, and the
  // subscriptions are destroyed before the list their handlers write to.
  EngineHarness _harness{{.windowSize = {GetParam(), GetParam() == 540 ? 960 : 1440}}};
  Ref<Node> _canvas = SpawnCanvas(_harness, kControls);
  std::vector<std::string> _seen;
  Subscriptions _subscriptions;
};

INSTANTIATE_TEST_SUITE_P(WindowWidths, CanvasPointer, testing::Values(540, 2560));

TEST_P(CanvasPointer, AClickBubblesFromTheTopmostHitThatIsNotClipped) {
  EXPECT_THAT(Tap("Near"), ElementsAre("Near"));
  EXPECT_THAT(Tap("Far"), ElementsAre("Down", "Up", "Click"));

  // Near takes the press, then its parent is switched off. On release neither Near nor the Area
  // behind it may report anything.
  _harness.Press(CenterOf(Find("Near")));
  Find("Strip").SetActive(false);
  _harness.Release();
  EXPECT_THAT(_seen, ElementsAre());
}

TEST_P(CanvasPointer, ADragOnAButtonScrollsAndCancelsTheClickButAWobbleDoesNot) {
  const auto scroll = Get<ScrollView>("Scroll");
  // Ten units still count as a click and must not scroll: had Strip moved, the position below
  // would be near 0.26 instead of 0.25.
  DragNode(_harness, Find("Near"), {-10, 0});
  EXPECT_THAT(std::exchange(_seen, {}), ElementsAre("Near"));

  DragNode(_harness, Find("Near"), {-250, 80});
  EXPECT_THAT(_seen, ElementsAre());
  EXPECT_NEAR(scroll->NormalizedPosition().x, 0.25f, 0.001f);
  EXPECT_EQ(scroll->GetContent()->AnchoredPosition().y, 0);
  // Scrolled by 250, Far now spans 370 to 570, inside the clip.
  EXPECT_THAT(Tap("Far"), ElementsAre("Far"));

  Input::Current().FeedWheel(1);
  _harness.RunFrames();
  EXPECT_NEAR(scroll->NormalizedPosition().x, 0.13f, 0.001f);
}

TEST_P(CanvasPointer, AScrollViewReportsMovesByCodeAndSpringsBackFromBeyondItsEnd) {
  const auto scroll = Get<ScrollView>("Scroll");
  float reported = -1;
  _subscriptions += scroll->OnValueChanged.Add([&](Vec2 position) { reported = position.x; });

  // Strip rests with its left edge 300 left of the view's centre. At -800 it has moved 500 of 1000
  // units, hence 0.5, which the view reports by the next frame.
  Find("Strip").SetLocalPosition({-800, 0, 0});
  _harness.RunFrames();
  EXPECT_FLOAT_EQ(reported, 0.5f);

  // A position past the end is kept as given at first; the frames that follow pull it back to 1,
  // even with inertia off.
  scroll->SetNormalizedPosition(Axis::Horizontal, 1.5f);
  EXPECT_FLOAT_EQ(scroll->NormalizedPosition().x, 1.5f);
  _harness.RunSeconds(1);
  EXPECT_NEAR(reported, 1, 0.001f);
}

TEST_P(CanvasPointer, AFlickCoastsOnWithInertiaAndStopsAtAClampedEnd) {
  const auto canvas = SpawnCanvas(_harness, R"({"name": "List", "components": {
      "RectTransform": {"size": [600, 600]}, "Image": {}, "ScrollView": {"content": "Rows",
        "horizontal": false, "vertical": true, "movement": "Clamped"}},
    "children": [{"name": "Rows", "components": {
      "RectTransform": {"anchor": "Top", "size": [600, 1200]}}}]})");
  const auto scroll = canvas->GetComponentInChildren<ScrollView>();
  EXPECT_EQ(scroll->NormalizedPosition().y, 1);

  // The drag covers 250 of 600 scrollable units, which alone would leave the position near 0.58.
  // Coasting has to do the rest.
  DragNode(_harness, scroll->GetNode(), {0, 250}, 4);
  _harness.RunSeconds(1);
  EXPECT_NEAR(scroll->NormalizedPosition().y, 0, 0.001f);
}

TEST_P(CanvasPointer, GroupsSortingOrdersAndButtonStatesDecideWhoIsHit) {
  Get<Button>("Near")->SetInteractable(false);
  // A disabled button still takes the hit, so Area hears nothing either.
  EXPECT_THAT(Tap("Near"), ElementsAre());
  Get<Button>("Near")->SetInteractable(true);

  const auto group = Get<CanvasGroup>("Scroll");
  group->SetInteractable(false);
  EXPECT_THAT(Tap("Near"), ElementsAre());
  group->SetInteractable(true);
  // A group that does not block input is looked through, and the tap reaches Area.
  group->SetBlocksInput(false);
  EXPECT_THAT(Tap("Near"), ElementsAre("Down", "Up", "Click"));
  group->SetBlocksInput(true);

  Find("Area").AddComponent<Canvas>()->SetSortingOrder(1);
  EXPECT_THAT(Tap("Near"), ElementsAre("Down", "Up", "Click"));
}

TEST_P(CanvasPointer, SwitchingOffTheLastEventSystemEndsAPressWithoutAClick) {
  _harness.Press({5, 400});
  _canvas->GetComponent<EventSystem>()->SetEnabled(false);
  _harness.RunFrames();
  EXPECT_EQ(Input::Current().Pointers().size(), 1u);
  _harness.Release();
  // No event system handles this tap, so the list holds just what the first press left: Up when
  // the system went off, and no Click.
  EXPECT_THAT(Tap("Near"), ElementsAre("Down", "Up"));

  Node::Create("Popup")->AddComponent<EventSystem>();
  EXPECT_THAT(Tap("Near"), ElementsAre("Near"));
}

TEST_P(CanvasPointer, CallsBoundInContentOutlastClearingAButton) {
  // Clear drops the handler the constructor added, but the SetActive call bound in the JSON still
  // switches Mark on.
  Get<Button>("Near")->OnClick.Clear();
  EXPECT_THAT(Tap("Near"), ElementsAre());
  EXPECT_TRUE(Find("Mark").IsActive());
}

TEST_P(CanvasPointer, TogglesAndSlidersNotifyOnlyOfRealChanges) {
  const auto toggle = Get<Toggle>("Toggle");
  const auto slider = Get<Slider>("Slider");
  std::vector<float> values;
  _subscriptions += toggle->OnValueChanged.Add([&](bool isOn) { values.push_back(isOn); });
  _subscriptions += slider->OnValueChanged.Add([&](float value) { values.push_back(value); });

  Tap("Toggle");
  toggle->SetOn(true);
  toggle->SetOnSilently(false);
  // Pressing the centre sets 4. At 100 units a step, 210 more end at 6.1, which rounds to 6 after
  // passing 5. Fill then takes 6/8 of 800.
  DragNode(_harness, Find("Slider"), {210, 0});
  EXPECT_EQ(Get<RectTransform>("Fill")->Size().x, 600);
  // 20 is held to the maximum of 8, so setting 8 afterwards is no change and is not reported.
  slider->SetValueSilently(20);
  slider->SetValue(8);
  EXPECT_THAT(values, ElementsAre(1, 4, 5, 6));
}

}  // namespace
}  // namespace vantor
