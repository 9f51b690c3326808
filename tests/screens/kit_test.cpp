/*
 * Runs the shared UI templates under the real UI root and checks that their buttons can be pressed
 * and that a popup obeys the last call. A logged error fails a test too, as it is looked for at
 * the end of each.
 */
#include <gmock/gmock.h>

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/button.h"
#include "engine/content/content.h"
#include "support/canvas_probe.h"
#include "ui/windows/ui_main.h"
#include "ui/windows/window.h"
#include "ui/windows/window_presenter.h"

namespace vantor {
namespace {

class Kit : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(_harness.Logged().Errors(), testing::IsEmpty()); }

  EngineHarness _harness;
  Ref<Node> _root = Instantiate(Content::LoadTemplate<UIMain>("Scene/UIMain"))->Root();
};

TEST_F(Kit, EveryTemplateRunsAndItsButtonsAreLargeEnoughAndInReach) {
  const std::vector<std::string> paths = Content::List("UI/Kit", ".json");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const Ref<Node> node = Instantiate(Content::LoadTemplate(path), {.parent = _root});
    _harness.RunFrames(2);
    for (const Ref<Button>& button : node->GetComponentsInChildren<Button>()) {
      const Vec2 size = button->GetNode().GetComponent<RectTransform>()->Size();
      EXPECT_GE(std::min(size.x, size.y), 120) << path;
      EXPECT_TRUE(IsReachable(button->GetNode())) << path;
    }
    // Removed at once, so that no template stands over the buttons of the next.
    DestroyNow(node);
  }
}

// The least a window needs: it has no presenter, so the popup's own opening and closing is all
// that runs.
struct KitWindow : Window {
  std::unique_ptr<WindowPresenter> GetPresenter() override { return nullptr; }
};
// Lets the JSON below name the type as a component.
VANTOR_CONTENT_TYPE(KitWindow);

TEST_F(Kit, APopupEndsUpAsLastToldHoweverQuicklyItIsOpenedAndClosed) {
  const Ref<Node> node = _harness.Spawn(R"({"include": "UI/Kit/Popup", "components": {
    "KitWindow": {"animator": ".", "canvasGroup": "."}}})",
                                        _root);
  const auto window = node->GetComponent<Window>();
  _harness.RunFrames();

  // With 0 the second call comes before any frame has run. From the second round on, the first
  // Open meets a window that is already open.
  for (const int framesBetween : {0, 3, 30}) {
    window->Open(false);
    _harness.RunFrames(framesBetween);
    window->Close(false);
    _harness.RunSeconds(0.5f);
    EXPECT_FALSE(node->IsActive()) << framesBetween;

    window->Open(false);
    _harness.RunSeconds(0.5f);
    window->Close(false);
    _harness.RunFrames(framesBetween);
    window->Open(false);
    _harness.RunSeconds(0.5f);
    // Compared exactly, so a cut-off closing may leave neither a faded nor a shrunken dialog
    // behind.
    EXPECT_EQ(node->GetComponent<CanvasGroup>()->Alpha(), 1) << framesBetween;
    EXPECT_TRUE(node->IsActive()) << framesBetween;
    EXPECT_EQ(node->Find("Dialog")->LocalScale(), Vec3(1)) << framesBetween;
  }
}

}  // namespace
}  // namespace vantor
