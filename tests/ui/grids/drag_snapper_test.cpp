/*
 * Spins a strip of items under a scroll view and checks where it stops, how long it takes and when
 * it counts as finished. Tests start a spin, then poll for its end while frames run.
 */
#include "ui/grids/drag_snapper.h"

#include <gtest/gtest.h>

#include "engine/canvas/controls/scroll_view.h"
#include "support/canvas_probe.h"

namespace vantor {
namespace {

// Forty items 200 wide, of which 3.75 are in view.
class Roulette : public testing::Test {
 protected:
  Roulette() { _snapper->SetItemCount(40); }

  bool Arrives() {
    return _harness.RunUntil([this] { return _snapper->EndSnap(); });
  }

  float ItemInTheMiddle() const {
    // Turns the strip's offset into an item number, 375 being half the view. At -3725 it is (375 +
    // 3725) / 200 - 0.5 = 20.
    return (375 - _scroll->GetContent()->AnchoredPosition().x) / 200 - 0.5f;
  }

  EngineHarness _harness;
  Ref<Node> _canvas = SpawnCanvas(_harness, R"({"components": {
      "RectTransform": {"size": [750, 200]}, "Image": {}, "DragSnapper": {},
      "ScrollView": {"content": "Strip", "inertia": false, "movement": "Unrestricted"}},
    "children": [{"name": "Strip", "components": {
      "RectTransform": {"anchor": "Left", "size": [8000, 200]}}}]})");
  Ref<DragSnapper> _snapper = _canvas->GetComponentInChildren<DragSnapper>();
  Ref<ScrollView> _scroll = _canvas->GetComponentInChildren<ScrollView>();
};

TEST_F(Roulette, RunsTheItemIntoTheMiddleInATimeThatFollowsTheDistance) {
  _snapper->SetItem(20);
  ASSERT_TRUE(Arrives());
  EXPECT_NEAR(Time::Now(), 2.6, 0.05);
  EXPECT_NEAR(ItemInTheMiddle(), 20, 0.01f);
  EXPECT_EQ(_snapper->GetCurrentIndex(), 20);
}

TEST_F(Roulette, EverySpinCountsAsRunningFromItsCallAndEndsArePinned) {
  // The strip can travel 8000 - 750 = 7250, so item 20 rests at 3725 / 7250 = 0.5138. Item 38
  // would need 7325 and is held at 1. Asking for 20 twice covers a spin with no way to go, which
  // must still not count as ended straight after the call.
  const std::pair<float, float> spins[] = {{20, 0.5138f}, {20, 0.5138f}, {38, 1}, {1.5f, 0}};
  for (const auto& [item, position] : spins) {
    _snapper->SetItem(item);
    EXPECT_FALSE(_snapper->EndSnap()) << item;
    ASSERT_TRUE(Arrives());
    EXPECT_NEAR(_scroll->NormalizedPosition().x, position, 0.001f);
  }
}

TEST_F(Roulette, ADragCutsASpinShortAndAnInactiveStripStartsNone) {
  _snapper->SetItem(30);
  DragNode(_harness, _snapper->GetNode(), {100, 0});
  // A spin cut by a drag never reports its end, so the wait runs out.
  EXPECT_FALSE(Arrives());

  _snapper->NextItem(5);
  ASSERT_TRUE(Arrives());
  _canvas->SetActive(false);
  _snapper->SetItem(30);
  EXPECT_TRUE(_snapper->EndSnap());
  EXPECT_TRUE(_harness.Logged().Errors().empty());
}

}  // namespace
}  // namespace vantor
