/*
 * Lines items up along one axis in two passes: the first adds up their sizes for FitAround, the
 * second places them in the resulting room. Sizes are worked out anew in the second pass, as
 * expanded and stretched ones follow the room.
 */
#include "engine/canvas/layout/stack_layout.h"

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(HorizontalLayout);
VANTOR_CONTENT_TYPE(VerticalLayout);

void StackLayout::Arrange() {
  const int along = static_cast<int>(_axis);
  const int across = 1 - along;
  std::vector<RectTransform*> items = Items();
  // Placing runs toward larger y, so the first child must come last to end up on top.
  if (_axis == Axis::Vertical) std::reverse(items.begin(), items.end());

  Vec2 total;
  for (const RectTransform* item : items) {
    const Vec2 size = SizeFor(*item, items.size());
    total[along] += size[along] + (item == items.front() ? 0 : _spacing);
    total[across] = std::max(total[across], size[across]);
  }
  FitAround(total);

  const Rect room = Room();
  float next = (room.position + (room.size - total) * Alignment())[along];
  for (RectTransform* item : items) {
    const Vec2 size = SizeFor(*item, items.size());
    Vec2 corner = room.position + (room.size - size) * Alignment();
    // Across the line each item aligns by its own size; along it, the running position replaces
    // that result.
    corner[along] = std::exchange(next, next + size[along] + _spacing);
    Place(*item, {corner, size});
  }
}

void StackLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("spacing", _spacing);
  fields("expand", _expands);
  fields("stretch", _stretches);
}

Vec2 StackLayout::SizeFor(const RectTransform& item, size_t count) const {
  const int along = static_cast<int>(_axis);
  Vec2 size = item.Size();
  // Three items in a room of 320 with spacing 10 get (320 - 20) / 3 = 100 each.
  if (_expands) size[along] = (Room().size[along] - _spacing * (count - 1)) / count;
  if (_stretches) size[1 - along] = Room().size[1 - along];
  return size;
}

}  // namespace vantor
