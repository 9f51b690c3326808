/*
 * Runs the paged grid of cards with its snapping strip, bullets and next button, in two window
 * widths. Tests pack cards into pages of three, swipe, tap or scroll, let the frames run and then
 * read which page is in view from where the cards stand. Sounds are counted, and the requests to
 * leave for a neighbouring group are collected in order. After each test the log must hold no
 * errors.
 */
#include <gmock/gmock.h>

#include "audio/sound_containers_service.h"
#include "audio/sound_nodes_service.h"
#include "audio/sounds_service.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/graphics/image.h"
#include "engine/platform/screen.h"
#include "foundations/statics/coroutines.h"
#include "support/canvas_probe.h"
#include "support/ui/fake_windows_service.h"
#include "ui/grids/horizontal_scroll_snap_refactor.h"
#include "ui/grids/item_page.h"
#include "ui/grids/item_pin.h"
#include "ui/grids/panel_grid_paginator.h"

namespace vantor {
namespace {

using testing::ElementsAre;

class CountingSounds : public Object, public ISounds {
 public:
  // Returns a real source on a node of its own, so that callers have something to work with though
  // nothing is heard.
  Ref<AudioSource> Play(int32_t, const ValueList&) override {
    ++played;
    return Node::Create("Source")->AddComponent<AudioSource>();
  }
  std::shared_ptr<AudioClip> GetClip(int32_t) override { return nullptr; }

  int played = 0;
};

// The kit's grid with three cards to a page, in a window of the given width.
class PagedGrid : public testing::TestWithParam<int> {
 protected:
  PagedGrid() {
    // Replaces the page's content with a fixed one before the first cards are packed, so that a
    // page holds exactly three cards of 360 by 380.
    _harness.WriteContent("UI/Items/ItemType/ItemPage", R"({"components": {
      "RectTransform": {"anchor": "Left"}, "GridLayout": {},
      "ItemPage": {"rectItemsRoot": ".", "grid": ".", "maxObjectsCount": 3, "cellSize": [360, 380]}}})");
    _grid->Construct(&_windows);
    _snapper->Construct(&_containers, &_windows);
    _subscriptions += _windows.ScrollToNext.Add([this] { _requests.push_back("next"); });
    _subscriptions += _windows.ScrollToPre.Add([this] { _requests.push_back("previous"); });
  }

  // Makes new cards for each call, so packing twice also tests that the former pages are cleared
  // away.
  void Pack(int count, int scrollTo = 0, bool isImmediate = true) {
    _cards.clear();
    for (int i = 0; i < count; ++i) {
      _cards.push_back(Node::Create("Card")->AddComponent<RectTransform>());
    }
    _grid->SetObjects(_cards, scrollTo, isImmediate);
  }

  void Swipe(float distance, int frames) {
    DragNode(_harness, _snapper->GetNode(), {distance, 0}, frames);
    // Leaves time for the strip to settle, as the page is read right after.
    _harness.RunSeconds(2);
  }

  // The page whose first card stands at the picture's left edge, or -1.
  int PageInView() const {
    // Steps by three to look at the first card of each page: with 7 cards these are 0, 3 and 6.
    // During a glide none of them need be at the edge, which gives -1.
    for (size_t i = 0; i < _cards.size(); i += 3) {
      if (std::abs(_cards[i]->WorldRect().position.x) < 0.5f) return i / 3;
    }
    return -1;
  }

  std::string Bullets() const {
    std::string row;
    for (const auto& pin : _grid->Pins()) {
      const auto image = pin->GetNode().Find("Bullet")->GetComponent<Image>();
      row += image->GetSprite()->Name() == "bullet_on" ? '*' : '.';
    }
    return row;
  }

  void TearDown() override { EXPECT_THAT(_harness.Logged().Errors(), ElementsAre()); }

  // The height follows from the width, 540 by 960 or 1080 by 1920. The harness comes first among
  // the members, as those after it create nodes.
  EngineHarness _harness{{.windowSize = {GetParam(), GetParam() * 16 / 9}}};
  FakeWindowsService _windows;
  CountingSounds _sounds;
  SoundNodesService _nodes{_sounds, Node::Create("Routines")->AddComponent<Coroutines>()};
  SoundContainersService _containers{_nodes};
  Ref<Node> _canvas = SpawnCanvas(_harness, R"(
    {"include": "UI/Kit/PagedGrid", "override": {"Strip": {"components": {
      "HorizontalScrollSnapRefactor": {"nextButton": "Next"}}}}},
    {"name": "Next", "include": "UI/Kit/Button", "components": {
      "RectTransform": {"anchor": "Top"}}})");
  Ref<PanelGridPaginator> _grid = _canvas->GetComponentInChildren<PanelGridPaginator>();
  Ref<HorizontalScrollSnapRefactor> _snapper =
      _canvas->GetComponentInChildren<HorizontalScrollSnapRefactor>();
  std::vector<Ref<RectTransform>> _cards;
  std::vector<std::string> _requests;
  Subscriptions _subscriptions;
};

INSTANTIATE_TEST_SUITE_P(WindowWidths, PagedGrid, testing::Values(540, 1080));

TEST_P(PagedGrid, PacksPagesOnePictureApartAndOpensOnTheAskedCard) {
  Pack(2);
  // Card 4 is on page 4 / 3 = 1. Seven cards need three pages, and the last card stands alone on
  // page 2, one picture to the right. Opening there makes no sound.
  Pack(7, 4);
  _harness.RunFrames(5);

  EXPECT_EQ(_grid->Pages().size(), 3u);
  EXPECT_EQ(PageInView(), 1);
  EXPECT_NEAR(_cards[6]->WorldRect().position.x, Screen::Current().Size().x, 0.5f);
  EXPECT_EQ(Bullets(), ".*.");
  EXPECT_EQ(_sounds.played, 0);
}

TEST_P(PagedGrid, AFastSwipeTurnsThePageAndASlowOneSettlesOnTheNearest) {
  Pack(9);
  _harness.RunFrames(5);

  // The swipes run on from each other, so each row starts on the page of the row before. Fast ones
  // turn the page after 150. Slow ones of 150 and 530 fall back, while 560 is past the turning
  // point.
  const struct {
    float distance;
    int frames;
    int page;
  } swipes[] = {{-150, 10, 1}, {-150, 60, 1}, {-530, 60, 1},
                {-150, 10, 2}, {150, 10, 1},  {560, 60, 0}};
  for (const auto& [distance, frames, page] : swipes) {
    Swipe(distance, frames);
    EXPECT_EQ(PageInView(), page) << distance << " in " << frames;
  }
  // Falling back to the same page sounds too: six swipes, six sounds.
  EXPECT_EQ(_sounds.played, std::ssize(swipes));
  EXPECT_THAT(_requests, ElementsAre());
}

TEST_P(PagedGrid, ALongFastSwipeBackThroughManyPagesSkipsNone) {
  // Card 6 opens page 2 of five, so two long swipes must pass 1 and end on 0, not jump from 2 to
  // 0.
  Pack(15, 6);
  _harness.RunFrames(5);
  for (const int page : {1, 0}) {
    Swipe(700, 10);
    EXPECT_EQ(PageInView(), page);
  }
  EXPECT_THAT(_requests, ElementsAre());
}

TEST_P(PagedGrid, SwipingOffALonePageAsksForTheNeighbouringGroups) {
  Pack(2);
  _harness.RunFrames(5);
  EXPECT_EQ(_snapper->CurrentScreen(), 0);

  // With no other page to turn to, a swipe to the left asks for the next group and one to the
  // right for the previous, fast or slow, and the page itself returns to its place.
  Swipe(-400, 8);
  Swipe(400, 8);
  Swipe(-100, 60);
  Swipe(100, 60);
  EXPECT_THAT(_requests, ElementsAre("next", "previous", "next", "previous"));
  EXPECT_EQ(PageInView(), 0);
}

TEST_P(PagedGrid, KnowsWhichOfManyPagesItRestsOn) {
  for (const int pages : {2, 3, 4, 7}) {
    Pack(3 * pages);
    _harness.RunFrames(5);
    for (int page = 0; page < pages; ++page) {
      // No frame runs between the jump and the question, so the answer must be right at once.
      _snapper->ScrollToScreen(page, true);
      EXPECT_EQ(_snapper->CurrentScreen(), page) << "of " << pages;
    }
  }
}

TEST_P(PagedGrid, BulletsAndCardNumbersLeadToTheirPages) {
  Pack(10);
  _harness.RunFrames(5);
  TapNode(_harness, _grid->Pins()[2]->GetNode());
  _harness.RunSeconds(2);
  EXPECT_EQ(PageInView(), 2);

  // There are ten cards, so 99 is held to the last, which is on page 3.
  _grid->ScrollToUnitNumber(99);
  _harness.RunSeconds(2);
  EXPECT_EQ(PageInView(), 3);
  EXPECT_EQ(Bullets(), "...*");
}

TEST_P(PagedGrid, RepackingInMidGlideLaysOutAfreshAndTheNextButtonStillActsOnce) {
  // Starts a glide towards page 8 / 3 = 2 and breaks it off after six frames by packing anew.
  // Anything left of that glide would pull the strip away from page 1.
  Pack(9, 8, false);
  _harness.RunFrames(6);
  Pack(12, 3);
  _harness.RunFrames(5);
  EXPECT_EQ(PageInView(), 1);

  // Forgets sounds of the broken glide. A button wired again with each packing would then show as
  // a second sound or a page too far.
  _sounds.played = 0;
  TapNode(_harness, "Next");
  _harness.RunSeconds(2);
  EXPECT_EQ(PageInView(), 2);
  EXPECT_EQ(_sounds.played, 1);
}

}  // namespace
}  // namespace vantor
