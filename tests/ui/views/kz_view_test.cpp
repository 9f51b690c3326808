/*
 * Spawns views from JSON and checks how their animation sets are queued, repeated, stopped and
 * reported, and how a view treats its widgets. A set is tied to an event, and PlayAnimation
 * requests it by that event. Spawn subscribes to the view's completion signal, so the shared list
 * holds the events in the order they ended. Tests then advance time by frames or seconds and
 * compare that list with the state of the nodes. The last test needs no view and reads the log of
 * a text box page.
 */
#include "ui/views/kz_view.h"

#include <gmock/gmock.h>

#include "engine/canvas/canvas_group.h"
#include "support/canvas_probe.h"
#include "ui/tweens/tween_api.h"
#include "ui/views/kz_text_box_page.h"

namespace vantor {
namespace {

using enum UIAnimationEvent;
using testing::ElementsAre;
using testing::IsEmpty;

// A fragment without outer braces, because Spawn pastes it among the view's own fields. Open lasts
// 0.4 s and Close 0.1 s, so the order of their ends tells whether they ran in turn or together.
const std::string kOpenAndClose = R"("sets": [
  {"evnt": "Open", "items": [{"type": "Scale", "newValue": [2, 2, 0, 0], "time": 0.4}]},
  {"evnt": "Close", "items": [{"type": "Alpha", "time": 0.1}]}])";

class Views : public testing::Test {
 protected:
  // Can be called repeatedly in one test: the list is cleared and the view replaced. Inner is a
  // view of its own, there to show where the outer view's search for widgets stops.
  void Spawn(const std::string& fields) {
    ended.clear();
    view = engine
               .Spawn(R"({"name": "View",
      "components": {"RectTransform": {}, "CanvasGroup": {}, "KzView": {)" +
                          fields + R"(}},
      "children": [
        {"name": "Icon", "components": {"RectTransform": {"size": [200, 200]}, "Image": {}},
         "children": [{"name": "Title", "components": {"Label": {"text": "old"}}}]},
        {"name": "Inner", "components": {"KzView": {}},
         "children": [{"name": "Hidden", "components": {"Label": {}}}]}]})",
                      canvas)
               ->GetComponent<KzView>();
    subscription = view->OnAnimationCompleted.Add(
        [this](const Ref<KzView>&, UIAnimationEvent event) { ended.push_back(event); });
  }

  // Looks the widget up on each call and dereferences the result, so the view must still have its
  // Icon.
  KzWidget& Icon() { return *view->GetWidget("Icon"); }

  EngineHarness engine;
  TweenAPI tweens;
  // Must follow the engine, since members are initialised in the order of declaration and this one
  // uses it.
  Ref<Node> canvas = SpawnCanvas(engine);
  Ref<KzView> view;
  std::vector<UIAnimationEvent> ended;
  Subscription subscription;
};

TEST_F(Views, ARequestWaitsJoinsOrBreaksInAndLeavesNothingRunning) {
  // Stack lets Close wait for Open. Merge runs both, so the shorter Close ends first. Break drops
  // Open without a report. In each mode the second request for Close adds no report.
  const std::pair<std::string, std::vector<UIAnimationEvent>> cases[] = {
      {"Stack", {Open, Close}}, {"Merge", {Close, Open}}, {"Break", {Close}}};
  for (const auto& [mode, expected] : cases) {
    SCOPED_TRACE(mode);
    Spawn(R"("superposition": ")" + mode + "\", " + kOpenAndClose);
    view->PlayAnimation(Open);
    view->PlayAnimation(Close);
    view->PlayAnimation(Close);
    engine.RunSeconds(1);
    EXPECT_EQ(ended, expected);
    EXPECT_FALSE(view->IsAnimating());
    EXPECT_EQ(view->GetNode().GetComponent<CanvasGroup>()->Alpha(), 0);
  }
}

TEST_F(Views, KillingReportsNothingAndCompletingJumpsToTheEnd) {
  Spawn(kOpenAndClose);
  view->PlayAnimation(Open);
  engine.RunFrames(3);
  view->KillAnimations();
  engine.RunSeconds(1);
  EXPECT_THAT(ended, IsEmpty());
  EXPECT_FALSE(view->IsAnimating());

  view->PlayAnimation(Open);
  // No frame runs between the two calls, so completing must report the end and set the final scale
  // by itself. The z scale stays 1 although the item gives 0 there.
  view->CompleteAnimations();
  EXPECT_THAT(ended, ElementsAre(Open));
  EXPECT_EQ(view->GetNode().LocalScale(), Vec3(2, 2, 1));
}

TEST_F(Views, ACyclicSetRepeatsUntilStoppedUnlessItEndsAtOnce) {
  // Hold is cyclic but has no items, so repeating it would never use up any time; it ends once
  // instead.
  Spawn(R"("sets": [{"evnt": "Hold", "cyclic": true},
    {"evnt": "Open", "cyclic": true, "items": [{"type": "Scale", "time": 0.2, "loops": 2}]}])");
  view->PlayAnimation(Hold);
  // No set exists for this event, yet its end is still reported, so a caller waiting for it is not
  // left hanging.
  view->PlayAnimation(Custom1);
  EXPECT_THAT(ended, ElementsAre(Hold, Custom1));

  ended.clear();
  view->PlayAnimation(Open);
  // The item's time covers both of its loops, so a pass takes 0.2 s. At 0.5 s two passes are done
  // and the third is running; stopping lets it finish, which makes three reports.
  engine.RunSeconds(0.5f);
  view->StopCyclicAnimations();
  engine.RunSeconds(1);
  EXPECT_THAT(ended, ElementsAre(Open, Open, Open));
  EXPECT_EQ(view->GetNode().LocalScale(), Vec3(1));
}

TEST_F(Views, ItemsOfOnePropertyFollowEachOtherAndTheLongestEndsTheSet) {
  // The set delay of 0.2 s and the index delay of 2 * 0.05 s start the first move at 0.3 s, and it
  // ends at 0.6 s. The second move of the same widget follows it, its 0.6 s covering all three
  // loops, so the set ends at 1.2 s. The 5 s item has no widget to move and does not prolong it.
  Spawn(R"("index": 2, "sets": [{"delay": 0.2, "items": [
    {"target": "Icon", "type": "Move", "newValue": [100, 0, 0, 0], "time": 0.3, "indexBasedDelay": 0.05},
    {"target": "Icon", "type": "Alpha", "newValue": [0.5, 0, 0, 0], "time": 0.2, "loops": 0},
    {"target": "Icon", "type": "Move", "newValue": [0, 60, 0, 0], "time": 0.6, "relative": true, "loops": 3},
    {"target": "Nothing", "type": "Move", "time": 5}]}])");
  view->PlayAnimation(Open);
  // Halfway through the first move, x is near 50. The alpha item does not wait for the move and is
  // already done.
  engine.RunSeconds(0.45f);
  EXPECT_NEAR(Icon().Rect().AnchoredPosition().x, 50, 6);
  EXPECT_EQ(Icon().Alpha(), 0.5f);
  // This reaches 1.15 s, just before the end of the set, and the next step 1.25 s, just after it.
  engine.RunSeconds(0.7f);
  EXPECT_THAT(ended, IsEmpty());
  engine.RunSeconds(0.1f);
  EXPECT_THAT(ended, ElementsAre(Open));
  // The relative move adds to where the first one ended: (100, 0) + (0, 60).
  EXPECT_EQ(Icon().Rect().AnchoredPosition(), Vec2(100, 60));
  EXPECT_EQ(engine.Logged().Count("Open; Line №3"), 2);
}

TEST_F(Views, ARandomItemEndsSomewhereWithinItsBound) {
  Spawn(R"("sets": [{"items": [{"target": "Icon", "type": "Move", "newValue": [10, 0, 0, 0],
    "relative": true, "random": true, "rNegative": true}]}])");
  std::vector<float> offsets;
  for (int i = 0; i < 40; ++i) {
    // The move is relative, so without this reset the offsets would add up and leave the range of
    // -10 to 10.
    Icon().SetPos({0, 0});
    view->PlayAnimation(Open);
    engine.RunFrames();
    offsets.push_back(Icon().Rect().AnchoredPosition().x);
  }
  EXPECT_THAT(offsets, testing::Each(testing::FloatNear(0, 10)));
  // Both signs must turn up among the forty draws, or rNegative would have no visible effect.
  EXPECT_THAT(offsets, testing::Contains(testing::Lt(0)));
  EXPECT_THAT(offsets, testing::Contains(testing::Gt(0)));
}

TEST_F(Views, ASetOutlivesItsWidgetButNotItsView) {
  Spawn(R"("sets": [{"items": [{"target": "Icon", "type": "Color", "time": 0.2}]},
                    {"evnt": "Close", "items": [{"type": "Spin", "time": 0.2}]}])");
  view->PlayAnimation(Open);
  view->PlayAnimation(Close);
  Destroy(view->GetNode().Find("Icon"));
  // Open's 0.2 s are over by now and it is reported although its widget is gone. Close has not
  // ended yet, so destroying the view drops it unreported.
  engine.RunSeconds(0.3f);
  Destroy(&view->GetNode());
  engine.RunSeconds(1);
  EXPECT_THAT(ended, ElementsAre(Open));
  EXPECT_THAT(engine.Logged().Errors(), IsEmpty());
}

TEST_F(Views, WidgetsStopAtNestedViewsAndRefuseWhatTheirKindCannotShow) {
  Spawn("");
  // Title is found below Icon, but neither Inner nor its Hidden label is listed.
  EXPECT_THAT(view->WidgetsDict(), ElementsAre(testing::Key("Icon"), testing::Key("Title")));

  view->SetWidget("Title", "new");
  // The string becomes the label's key, while its text value stays as it was.
  EXPECT_EQ(view->GetWidget("Title")->TextValue(), "old");
  EXPECT_EQ(view->GetWidget("Title")->Key(), "new");
  view->SetWidget("Icon", "new");
  EXPECT_EQ(engine.Logged().Count("Cannot set text 'new' for widget of type Image ('Icon')"), 1);
  // The flag adds to the current size of 200 by 200: the width of 200 - 300 is held at 0 and the
  // height becomes 210.
  Icon().SetSize({-300, 10}, true);
  EXPECT_EQ(Icon().Size(), Vec2(0, 210));
}

TEST_F(Views, ATapOnAWidgetReachesTheView) {
  Spawn("");
  std::vector<ViewEvent> events;
  view->OnViewEvent = [&](const Ref<KzView>&, ViewEvent event) { events.push_back(event); };
  engine.RunFrames();
  TapNode(engine, "Icon");
  EXPECT_THAT(events, ElementsAre(ViewEvent::MouseDown, ViewEvent::MouseUp, ViewEvent::Click));
}

TEST(TextBoxPage, LogsAnAbsentListAsNull) {
  EngineHarness engine;
  KzTextBoxPage page("p", "Title", "Body", "", std::nullopt, std::vector<KzTextBoxLink>{{"more"}});
  page.SetImages(std::nullopt);
  // An absent list is written as NULL, while a present one shows its count and entries.
  EXPECT_EQ(engine.Logged().Count("\nNULL\nList(1): { more}]"), 1);
  EXPECT_EQ(engine.Logged().Count("Images 0"), 1);
}

}  // namespace
}  // namespace vantor
