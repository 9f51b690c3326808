/*
 * Runs the router that decides which windows each page shows, with a small windows service that
 * passes requests to it. Three windows are written as content: Hud and Menu appear at once, and
 * Popup opens and closes with an animation. Their presenters write to a shared trace, "+" when
 * shown and "-" when hidden, which gives the tests the order of events. Tests ask for pages or tap
 * buttons, run time forward and compare.
 */
#include <gmock/gmock.h>

#include "engine/canvas/input/event_system.h"
#include "engine/content/content.h"
#include "support/engine_harness.h"
#include "support/ui/fake_windows_service.h"
#include "ui/tweens/tween_api.h"
#include "ui/windows/ui_main.h"
#include "ui/windows/ui_main_presenter.h"
#include "ui/windows/window.h"
#include "ui/windows/window_presenter.h"
#include "ui/windows/windows_config.h"

namespace vantor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Outlives the single test, so the fixture empties it before each one.
std::vector<std::string> trace;

struct TracingPresenter : WindowPresenter {
  using WindowPresenter::WindowPresenter;

  void AfterShow(const ValueList&) override { trace.push_back("+" + View()->GetNode().Name()); }
  void AfterHide() override { trace.push_back("-" + View()->GetNode().Name()); }
};

struct TracedWindow : Window {
  std::unique_ptr<WindowPresenter> GetPresenter() override {
    auto made = std::make_unique<TracingPresenter>(this);
    // Keeps a way to the presenter for tests, while its ownership goes to the caller.
    presenter = made.get();
    return made;
  }

  Ref<WindowPresenter> presenter;
};
VANTOR_CONTENT_TYPE(TracedWindow);

// The least of a windows service: it hands requests straight to a router.
struct Pages : FakeWindowsService {
  // Loads the "Pages" content on construction, so that must have been written before.
  explicit Pages(const Ref<UIMain>& ui) : router(ui, *this, Content::Load<WindowsConfig>("Pages")) {
    Instance = this;
  }

  void OnRequestPage(Page page, const ValueList& parameters = {}) override {
    // Recorded before the router decides, so the current page is the last one asked for, even one
    // that has no windows.
    requests.push_back(page);
    router.ChangePage(page, parameters);
  }
  void SetInputState(bool state, float time, const std::string&) override {
    router.SetInputState(state, time);
  }

  UIMainPresenter router;
};

class Router : public testing::Test {
 protected:
  // The middle of the window, where the buttons Go and Close both lie. The same tap therefore
  // presses whichever of them is showing.
  static constexpr Vec2 kCentre{270, 480};

  Router() {
    engine.WriteContent(
        "Hud", R"({"components": {"RectTransform": {}, "TracedWindow": {"pageOnClose": "None"}}})");
    engine.WriteContent(
        "Menu",
        R"({"components": {"RectTransform": {}, "TracedWindow": {"uiButtonsLockClick": ["Go"]}},
      "children": [{"name": "Go", "components": {"RectTransform": {"size": [300, 300]}, "Image": {}, "Button": {},
        "UIButtonSetPage": {"page": "Settings"}, "UIButtonLockClick": {}}}]})");
    engine.WriteContent("Popup", R"({"components": {"RectTransform": {},
      "TracedWindow": {"animator": ".", "pageOnClose": "Battle", "closeWindowButton": "Close"},
      "Animator": {"controller": {
        "states": {"Open": {"length": 0.2, "events": [{"operation": "AnimationOpenHandler"}]},
                   "Close": {"length": 0.2, "events": [{"operation": "AnimationCloseHandler"}]}},
        "transitions": [{"to": "Open", "trigger": "Open"}, {"to": "Close", "trigger": "Close"}]}}},
      "children": [{"name": "Close", "components": {"RectTransform": {"size": [300, 300]}, "Image": {}, "Button": {}}}]})");
    // Base shows Hud and Menu, Battle only Hud, and both Settings and Warning show Popup.
    engine.WriteContent("Pages", R"({"Windows": [{"Window": "@Hud", "Pages": ["Base", "Battle"]},
      {"Window": "@Menu", "Pages": ["Base"]}, {"Window": "@Popup", "Pages": ["Settings", "Warning"]}]})");
    pages.emplace(ui);
    pages->OnRequestPage(Page::Base);
    engine.RunFrames();
    // Drops the entries from opening Base, so that a test sees just what it causes.
    trace.clear();
  }

  Ref<Node> Shown(const char* name) const { return Scene::Find(name); }

  EngineHarness engine;
  Ref<UIMain> ui =
      engine
          .Spawn(
              R"({"components": {"RectTransform": {}, "Canvas": {}, "CanvasScaler": {}, "EventSystem": {},
    "CanvasMonoHelper": {"canvasScaler": "."},
    "UIMain": {"canvas": ".", "root": ".", "eventSystem": ".", "monoHelper": "."}}})")
          ->GetComponent<UIMain>();
  std::optional<Pages> pages;
};

TEST_F(Router, KeepsSharedWindowsAndHidesTheRestBeforeShowing) {
  // Hud is listed for Base and Battle, so going to Battle hides Menu alone, and asking for Battle
  // again changes nothing. Shop is in no list and is logged. Hud is gone before Popup shows, and
  // Popup before Hud returns.
  for (const Page page :
       {Page::Battle, Page::Battle, Page::None, Page::Shop, Page::Settings, Page::Base}) {
    pages->OnRequestPage(page);
  }
  EXPECT_THAT(trace, ElementsAre("-Menu", "-Hud", "+Popup", "-Popup", "+Hud", "+Menu"));
  EXPECT_EQ(engine.Logged().Count("Has no Shop page in Windows"), 1);
  engine.RunSeconds(1);
  EXPECT_FALSE(Shown("Popup"));
  // Popup can't be found any more, yet the root still has three children: a hidden window is kept
  // for the next time.
  EXPECT_EQ(ui->Root()->ChildCount(), 3);
}

TEST_F(Router, AButtonActsAfterItsPressEffectAndLocksInputMeanwhile) {
  engine.Tap(kCentre);
  engine.RunFrames(2);
  // The press effect is under way: the button has shrunk, the page has not changed, and the event
  // system is off so that a second tap can't get in.
  EXPECT_LT(Shown("Go")->LocalScale().x, 1);
  EXPECT_EQ(pages->CurrentPage(), Page::Base);
  EXPECT_FALSE(ui->EventSystem()->IsEnabled());

  engine.RunSeconds(0.4f);
  EXPECT_EQ(pages->CurrentPage(), Page::Settings);

  // The close button leads to Base, though the window's page on close is another.
  engine.Tap(kCentre);
  engine.RunSeconds(0.5f);
  EXPECT_EQ(pages->CurrentPage(), Page::Base);
  EXPECT_THAT(engine.Logged().Errors(), IsEmpty());
}

TEST_F(Router, AWindowReopenedWhileClosingStaysOpen) {
  // Popup takes 0.2 seconds to close. It is reopened in the same frame and again five frames into
  // closing; the end of the former close must not hide it afterwards.
  for (const int framesBetween : {0, 5}) {
    pages->OnRequestPage(Page::Settings);
    engine.RunSeconds(0.5f);
    pages->OnRequestPage(Page::Battle);
    engine.RunFrames(framesBetween);
    pages->OnRequestPage(Page::Settings);
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(Shown("Popup"));
  }
}

TEST_F(Router, ATimedPageLiesOverTheCurrentOne) {
  TaskScope tasks;
  tasks.Run(pages->router.ChangePageAdditionalByTimer(Page::Warning, 1, {}));
  // At 0.9 of 1 second both windows are up. The next 0.5 covers the end of the timer and the
  // closing animation. Menu is missing from the trace, as it was never hidden.
  engine.RunSeconds(0.9f);
  EXPECT_TRUE(Shown("Popup") && Shown("Menu"));
  engine.RunSeconds(0.5f);
  EXPECT_THAT(trace, ElementsAre("+Popup", "-Popup"));
}

TEST_F(Router, OnlyTheLastTimedCloseHappensAndNoPageOnCloseHidesJustTheWindow) {
  const Ref<WindowPresenter> hud = Shown("Hud")->GetComponent<TracedWindow>()->presenter;
  hud->Close(0.5f, {});
  // Takes the place of the close at 0.5: nothing has happened by 0.9, and a single hide has by
  // 1.1. Hud has no page to go to on closing, so the current page stays Base.
  hud->Close(1, {});
  engine.RunSeconds(0.9f);
  EXPECT_THAT(trace, IsEmpty());
  engine.RunSeconds(0.2f);
  EXPECT_THAT(trace, ElementsAre("-Hud"));
  EXPECT_EQ(pages->CurrentPage(), Page::Base);
}

TEST_F(Router, DestroyingAWindowInMidAnimationIsSafe) {
  TweenAPI api;
  UIBase::TweenAPI = &api;
  pages->OnRequestPage(Page::Settings);
  // Leaves Popup in the middle of opening. The tap then starts a press effect and the delayed
  // action adds a timer, so three things are pending when the window is destroyed.
  engine.RunFrames(2);
  engine.Tap(kCentre);
  Shown("Popup")->GetComponent<Window>()->DelayedAction(0.2f, [] { FAIL(); });
  engine.RunFrames(2);
  Destroy(Shown("Popup"));
  engine.RunSeconds(1);

  // The pressed close button would have led to Base, but its action ended with the window.
  EXPECT_EQ(pages->CurrentPage(), Page::Settings);
  pages->OnRequestPage(Page::Base);
  EXPECT_TRUE(Shown("Menu"));
  EXPECT_THAT(engine.Logged().Errors(), IsEmpty());
}

}  // namespace
}  // namespace vantor
