/*
 * Scrolls by a coroutine that SetItem starts and that a new SetItem or a drag cancels. Snap turns
 * the item into a normalized scroll position, derives the duration from the distance and the
 * speed, and moves the view once a frame. _isSnaping outlives the routine: only a snap that runs
 * to its end clears it.
 */
#include "ui/grids/drag_snapper.h"

#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/layout/stack_layout.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(DragSnapper);

namespace {

// SetItem and Snap must use the same limit: Snap returns early below it and would never clear a
// flag that SetItem had raised.
constexpr int32_t kFewestItems = 2;

}  // namespace

void DragSnapper::SetItemCount(int32_t count) {
  _itemCount = count;
  // More items make the same share of the way longer, so the speed drops: 8 over 16 items is 0.5,
  // or two seconds from end to end.
  _speed = _speedInterpolation / std::max(count, 1);
}

void DragSnapper::SetItem(float item) {
  _snapRoutine.Cancel();
  if (!GetNode().IsActiveInHierarchy()) return;

  // From now, and not from the routine's first step: the caller may ask within this frame.
  if (_itemCount >= kFewestItems) _isSnaping = true;
  _snapRoutine = StartRoutine(Snap(item));
}

void DragSnapper::NextItem(int32_t direction) {
  const float position = _scrollRect->NormalizedPosition(_direction);
  SetItem(RoundEven(position * (_itemCount - VisibleItems())) + direction);
}

int32_t DragSnapper::GetCurrentIndex() const {
  return Truncate(_scrollRect->NormalizedPosition(_direction) * _itemCount);
}

void DragSnapper::Describe(Fields& fields) {
  fields("scrollRect", _scrollRect);
  fields("direction", _direction);
  fields("itemCount", _itemCount);
  fields("curve", _curve);
  fields("speed", _speed);
  fields("speedInterpolation", _speedInterpolation);
  fields("horizontalLayoutGroup", _horizontalLayoutGroup);
  fields("verticalLayoutGroup", _verticalLayoutGroup);
  fields("elementSize", _elementSize);
  fields("automaticElementSize", _automaticElementSize);
  fields("useUnknownLogic", _useUnknownLogic);
}

void DragSnapper::HandleStart() {
  // A scroll view set in content wins over the one on this node; with neither, Snap throws.
  if (!_scrollRect) _scrollRect = GetNode().GetComponent<ScrollView>();
}

Task<> DragSnapper::Snap(float item) {
  // By then the strip has been laid out.
  co_await EndOfFrame();
  if (!_scrollRect) throw InvalidOperationError("Scroll Rect can not be null");
  if (_itemCount < kFewestItems) co_return;

  _isSnaping = true;
  const float start = _scrollRect->NormalizedPosition(_direction);
  const float end = PositionOf(item);
  const float duration = std::abs((end - start) / _speed);
  for (float timer = 0; timer < 1;) {
    // A snap that is already at its target has a duration of 0 and finishes in one step instead of
    // dividing by it.
    timer = duration > 0 ? std::min(timer + Time::UnscaledDelta() / duration, 1.0f) : 1;
    _scrollRect->SetNormalizedPosition(_direction, Lerp(start, end, _curve.Evaluate(timer)));
    co_await EndOfFrame();
  }
  // The curve need not end at 1, so the exact target is set once more.
  _scrollRect->SetNormalizedPosition(_direction, end);
  _isSnaping = false;
}

float DragSnapper::VisibleItems() const {
  if (!_automaticElementSize || !_scrollRect) return _elementSize;
  const int axis = static_cast<int>(_direction);
  // Assumes items of equal size: content 1000 long with 10 items gives 100 each, and a viewport of
  // 375 then shows 3.75.
  const float itemSize = _scrollRect->GetContent()->Size()[axis] / _itemCount;
  return _scrollRect->Viewport()->Size()[axis] / itemSize;
}

float DragSnapper::PositionOf(float item) const {
  // Of 10 items, anything above 7 goes to the far end and, by the next line, anything below 2 to
  // the start. With two items or fewer the answer is 0.
  if (_useUnknownLogic && item > _itemCount - 3) return _itemCount - 1 < 2 ? 0 : 1;
  if (_useUnknownLogic && item < 2) return 0;

  const float visible = VisibleItems();
  const float hidden = _itemCount - visible;
  // Puts the item's middle in the middle of the view: item 5 of 10 with 3.75 visible gives (5.5 -
  // 1.875) / 6.25 = 0.58. When everything fits there is nothing to scroll, hence 0.
  return hidden > 0 ? (item + 0.5f - visible / 2) / hidden : 0;
}

}  // namespace vantor
