/*
 * Derives a column count, fits the node around the whole grid, then places the items cell by cell.
 * The columns are settled before the fit, so a flexible grid wraps by the width its node had
 * beforehand.
 */
#include "engine/canvas/layout/grid_layout.h"

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(GridLayout);

namespace {

int DivideUp(int count, int divisor) { return (count + divisor - 1) / divisor; }

}  // namespace

void GridLayout::Arrange() {
  const std::vector<RectTransform*> items = Items();
  const int count = static_cast<int>(items.size());
  const int columns = std::max(1, ColumnsFor(count));
  const Vec2 pitch = _cellSize + _spacing;
  const Vec2 cells(std::min(columns, count), DivideUp(count, columns));
  // Takes off the gap after the last cell; the clamp keeps an empty grid from going negative.
  const Vec2 total = glm::max(cells * pitch - _spacing, 0.0f);
  FitAround(total);

  const Rect room = Room();
  const Vec2 corner = room.position + (room.size - total) * Alignment();
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    // With y up, rows count down: item 4 of 5 in 3 columns gets cell (1, 0).
    const Vec2 cell(i % columns, cells.y - 1 - static_cast<float>(row));
    Place(*items[i], {corner + cell * pitch, _cellSize});
  }
}

void GridLayout::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields("cellSize", _cellSize);
  fields("spacing", _spacing);
  fields("constraint", _constraint);
  fields("constraintCount", _constraintCount);
}

int GridLayout::ColumnsFor(int count) const {
  if (_constraint == GridConstraint::FixedColumnCount) return ConstraintCount();
  if (_constraint == GridConstraint::FixedRowCount) return DivideUp(count, ConstraintCount());

  constexpr float kSlack = 0.01f;
  // n cells have n - 1 gaps, hence the added spacing: (320 + 10 + 0.01) / 110 gives 3. Arrange
  // raises 0 to 1.
  const int fitting = FloorToInt((Room().size.x + _spacing.x + kSlack) / (_cellSize + _spacing).x);
  return std::min(fitting, count);
}

}  // namespace vantor
