/*
 * Lays pages out in a row, records the content position that shows each one, and moves the content
 * between these positions. Init starts the layout coroutine, which fills _pages, _positions and
 * _containerSize before it scrolls to the requested page. Drags, buttons and ScrollToScreen then
 * pick a target, and HandleUpdate glides towards it while _lerp is set. A drag clears _lerp, so
 * that the glide does not pull against the pointer, and its end picks a new target.
 */
#include "ui/grids/horizontal_scroll_snap_refactor.h"

#include <algorithm>

#include "audio/sound_containers_service.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/content/content.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "foundations/extensions/service_extensions.h"
#include "ui/windows/windows_service_interface.h"

namespace vantor {

VANTOR_CONTENT_TYPE(HorizontalScrollSnapRefactor);

namespace {

constexpr float kGlideRate = 7.5f;
constexpr float kArrivalDistance = 0.005f;
// With more pages than this, the current one is simply the nearest.
constexpr int32_t kMostLeaningPages = 3;

}  // namespace

void HorizontalScrollSnapRefactor::Construct(
    const Ref<SoundContainersService>& soundContainersService,
    const Ref<IWindowsService>& windowsService) {
  _soundContainersService = ThrowIfNull(soundContainersService);
  _windowsService = ThrowIfNull(windowsService);
}

void HorizontalScrollSnapRefactor::Init(int32_t scrollToPage, bool immediatelyScroll) {
  // Keeps UpdateBullet from measuring a strip that is not laid out yet.
  _inited = false;
  _layout.Restart(LayOut(scrollToPage, immediatelyScroll));
}

void HorizontalScrollSnapRefactor::ScrollToScreen(int32_t screenNumber, bool imediatlyScroll) {
  // A number past either end both asks for the neighbouring group and, through the clamp below,
  // goes to the end page: of three pages, 3 calls OnScrollToNext and shows page 2. During a layout
  // _positions is empty, and only the request is made.
  if (screenNumber >= _pages || screenNumber < 0) CallEventChangePage(screenNumber >= _pages);
  if (_positions.empty()) return;

  const Vec3 position = _positions[Clamp<int32_t>(screenNumber, 0, _positions.size() - 1)];
  if (!imediatlyScroll) return GlideTo(position);
  // A glide under way would carry the content off again. This path plays no sound, as GlideTo does
  // that.
  _lerp = false;
  PagesParent().GetNode().SetLocalPosition(position);
}

int32_t HorizontalScrollSnapRefactor::CurrentScreen() const {
  // A single page makes the container size 0, which must not become a divisor below.
  if (_pages < 2 || _containerSize <= 0) return 0;
  const float offset = PagesParent().OffsetMin().x;
  const auto size = static_cast<float>(_containerSize);
  if (_pages > kMostLeaningPages)
    return Clamp(RoundToInt(-offset / size * (_pages - 1)), 0, _pages - 1);

  // Leans towards the later page, so that a long swipe back does not skip one.
  const int32_t pageSize = _containerSize / _pages;
  const float half = static_cast<float>(pageSize) * 0.5f;
  // Three pages 800 apart give a size of 1600 and a half of 266.5. On the middle page the offset
  // is -800, and 1066.5 / 1600 * 3 - 0.1 = 1.9 yields 1. On the last one 1866.5 is clamped to 1599
  // and yields 2; without the clamp it would be 3.
  return Truncate(Clamp(std::abs(offset - half), 1.0f, size - 1) / size * _pages - 0.1f);
}

void HorizontalScrollSnapRefactor::UpdateBullet() {
  if (_inited) _currentScreen = CurrentScreen();
}

void HorizontalScrollSnapRefactor::OnBeginDrag(const PointerEvent&) {
  _startPosition = PagesParent().GetNode().LocalPosition();
  _fastSwipeCounter = 0;
  _fastSwipeTimer = true;
  _currentScreen = CurrentScreen();
}

void HorizontalScrollSnapRefactor::OnDrag(const PointerEvent& event) {
  _lerp = false;
  // The first move of each drag takes the start values again, so travel and frames count from
  // there even if OnBeginDrag came earlier.
  if (std::exchange(_startDrag, false)) OnBeginDrag(event);
}

void HorizontalScrollSnapRefactor::OnEndDrag(const PointerEvent&) {
  _startDrag = true;
  _fastSwipeTimer = false;
  if (Scroll().IsHorizontal()) {
    // Positive towards the later pages.
    const float travel = _startPosition.x - PagesParent().GetNode().LocalPosition().x;
    if (IsFastSwipe(travel)) {
      // Of many pages the current one is the nearest, which a long swipe back has already changed.
      const int32_t from =
          travel > 0 || _pages > kMostLeaningPages ? _currentScreen : CurrentScreen();
      // From an end page this can be out of range on purpose: ScrollToScreen then asks for the
      // next group.
      ScrollToScreen(travel > 0 ? from + 1 : from - 1, false);
    } else {
      SettleOnNearest(travel);
    }
  }
  _currentScreen = CurrentScreen();
}

void HorizontalScrollSnapRefactor::Describe(Fields& fields) {
  fields("pages", _pages);
  fields("fastSwipeTarget", _fastSwipeTarget);
  fields("positions", _positions);
  fields("nextButton", _nextButton);
  fields("prevButton", _prevButton);
  fields("useFastSwipe", _useFastSwipe);
  fields("fastSwipeThreshold", _fastSwipeThreshold);
  fields("currentScreen", _currentScreen);
  fields("soundOnSwipe", _soundOnSwipe);
}

// The layout may still be waiting for a first page.
void HorizontalScrollSnapRefactor::HandleDestroy() { _layout.CancelAll(); }

void HorizontalScrollSnapRefactor::HandleUpdate() {
  if (_fastSwipeTimer) ++_fastSwipeCounter;
  if (!_lerp) return;

  Node& pages = PagesParent().GetNode();
  // Covers a share of the remaining way, so the glide slows as it nears: a frame of 0.02 s takes
  // 15 percent of what is left. Such steps never quite arrive, hence the distance test below.
  pages.SetLocalPosition(Lerp(pages.LocalPosition(), _lerpTarget, Time::Delta() * kGlideRate));
  _lerp = glm::distance(pages.LocalPosition(), _lerpTarget) >= kArrivalDistance;
}

void HorizontalScrollSnapRefactor::CallEventChangePage(bool isNext) {
  if (isNext) {
    _windowsService->OnScrollToNext();
  } else {
    _windowsService->OnScrollToPre();
  }
}

ScrollView& HorizontalScrollSnapRefactor::Scroll() const {
  return *GetNode().GetComponent<ScrollView>();
}

RectTransform& HorizontalScrollSnapRefactor::PagesParent() const { return *Scroll().GetContent(); }

Task<> HorizontalScrollSnapRefactor::LayOut(int32_t scrollToPage, bool immediatelyScroll) {
  const Ref<Node> parent = &PagesParent().GetNode();
  parent->SetLocalPosition(Vec3(0));
  co_await WaitUntil([parent] { return parent->ChildCount() > 0; });

  // A glide or a drag may have moved the strip meanwhile, and its width is set from its left end.
  _lerp = false;
  parent->SetLocalPosition(Vec3(0));
  DistributePages();
  _pages = parent->ChildCount();
  _positions.clear();
  if (_pages > 1) co_await NextFrame();

  MeasurePages();
  WireButtons();
  _inited = true;
  ScrollToScreen(scrollToPage, immediatelyScroll);
}

void HorizontalScrollSnapRefactor::DistributePages() {
  // Converts the screen's pixels to canvas units: 1600 pixels at a scale of 2 put three pages at
  // 0, 800 and 1600, and the right offset at 1600.
  const float scale = GetNode().GetComponentInParent<Canvas>()->ScaleFactor();
  const float width = Screen::Current().Size().x / scale;
  const Vec2 pageSize = RectTransform::Of(GetNode())->SizeDelta();

  Node& parent = PagesParent().GetNode();
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const auto page = RectTransform::Of(parent.Child(i));
    page->SetAnchoredPosition({width * i, 0});
    page->SetSizeDelta(pageSize);
  }
  PagesParent().SetOffsetMax({width * (parent.ChildCount() - 1), 0});
  parent.SetLocalPosition(Vec3(0));
}

void HorizontalScrollSnapRefactor::MeasurePages() {
  const float pitch = PagesParent().SizeDelta().x / std::max(_pages - 1, 1);
  // A width delta of 1600 over three pages gives 0, -800 and -1600: the content moves left to show
  // later pages. LayOut has waited for at least one page, which front() below relies on.
  for (int32_t i = 0; i < _pages; ++i) _positions.emplace_back(-i * pitch, 0, 0);
  PagesParent().GetNode().SetLocalPosition(_positions.front());
  _containerSize = Truncate(PagesParent().OffsetMax().x);
}

void HorizontalScrollSnapRefactor::WireButtons() {
  // Init may run again, and a click would then be handled once for each layout.
  _buttonClicks.Clear();
  if (_nextButton) {
    _buttonClicks += _nextButton->GetComponent<Button>()->OnClick.Add([this] { NextScreen(); });
  }
  if (_prevButton) {
    _buttonClicks += _prevButton->GetComponent<Button>()->OnClick.Add([this] { PreviousScreen(); });
  }
}

void HorizontalScrollSnapRefactor::GlideIfThere(int32_t page) {
  // Unlike ScrollToScreen, a step past the end does nothing and asks for no other group.
  if (page >= 0 && page < std::ssize(_positions)) GlideTo(_positions[page]);
}

void HorizontalScrollSnapRefactor::GlideTo(Vec3 position) {
  _lerpTarget = position;
  _lerp = true;
  _soundContainersService->TryToPlay(_soundOnSwipe);
}

bool HorizontalScrollSnapRefactor::IsFastSwipe(float travel) const {
  // Counts frames, not seconds; exactly _fastSwipeTarget frames still pass, while a travel of
  // exactly the threshold does not.
  return _useFastSwipe && _fastSwipeCounter <= _fastSwipeTarget &&
         std::abs(travel) > _fastSwipeThreshold;
}

void HorizontalScrollSnapRefactor::SettleOnNearest(float travel) {
  const Vec3 current = PagesParent().GetNode().LocalPosition();
  const auto nearest = std::ranges::min_element(
      _positions, {}, [current](const Vec3& position) { return glm::distance(position, current); });
  // There are no positions while a layout is under way, and the content then heads for its origin.
  GlideTo(nearest == _positions.end() ? Vec3(0) : *nearest);

  // _currentScreen is still the page from the drag's start, as OnEndDrag refreshes it only
  // afterwards. So the neighbouring group is asked for only when the drag began on an end page and
  // went outwards.
  if (travel > 0 && _currentScreen == _pages - 1) CallEventChangePage(true);
  if (travel < 0 && _currentScreen == 0) CallEventChangePage(false);
}

}  // namespace vantor
