/*
 * Supplies the steps a layout's Arrange combines: collect the items, fit the node around their
 * total, measure the room inside the padding and place each item. Room has to be read after
 * FitAround, which can change the size it measures.
 */
#include "engine/canvas/layout/layout_group.h"

#include "engine/content/content.h"
#include "engine/scene/node.h"

namespace vantor {

void LayoutGroup::Describe(Fields& fields) {
  fields("padding", _padding);
  fields("align", _alignment);
  fields("fitWidth", _fitsWidth);
  fields("fitHeight", _fitsHeight);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  const Node& node = GetNode();
  for (int i = 0; i < node.ChildCount(); ++i) {
    const auto rect = node.Child(i).GetComponent<RectTransform>();
    if (rect && node.Child(i).IsActive() && !rect->IgnoresLayout()) items.push_back(rect.Get());
  }
  return items;
}

Rect LayoutGroup::Room() const {
  return _padding.Shrink({Vec2(0), RectTransform::Of(GetNode())->Size()});
}

void LayoutGroup::FitAround(Vec2 contentSize) {
  if (!_fitsWidth && !_fitsHeight) return;
  const auto rect = RectTransform::Of(GetNode());
  const Vec2 fitted = contentSize + _padding.Total();
  rect->SetSize({_fitsWidth ? fitted.x : rect->Size().x, _fitsHeight ? fitted.y : rect->Size().y});
}

// With both anchors in the parent's lower left corner, the size delta is the whole size and the
// position is the pivot's: a place at 10, 100 wide with pivot 0.5, gives 60.
void LayoutGroup::Place(RectTransform& item, const Rect& place) {
  item.SetAnchorMin({0, 0});
  item.SetAnchorMax({0, 0});
  item.SetSizeDelta(place.size);
  item.SetAnchoredPosition(place.position + place.size * item.Pivot());
}

}  // namespace vantor
