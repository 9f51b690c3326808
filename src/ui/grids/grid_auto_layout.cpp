/*
 * Compares the grid's width with the last one on every update and recomputes the cell size only
 * when it differs.
 */
#include "ui/grids/grid_auto_layout.h"

#include "engine/canvas/layout/grid_layout.h"
#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(GridAutoLayout);

void GridAutoLayout::Describe(Fields& fields) {
  fields("gridLayout", _gridLayout);
  fields("maxRows", _maxRows);
  fields("rectTransform", _rectTransform);
  fields("autoHeight", _autoHeight);
}

// Replaces whatever rectTransform was set in content.
void GridAutoLayout::HandleStart() { _rectTransform = RectTransform::Of(_gridLayout->GetNode()); }

void GridAutoLayout::HandleUpdate() {
  // Only a change of width counts; a new height, padding or spacing waits for the next one. As
  // _size starts at 0, the first real width triggers the sizing.
  if (!_rectTransform || _rectTransform->Size().x == _size) return;
  _size = _rectTransform->Size().x;
  SizeCells();
}

void GridAutoLayout::SizeCells() {
  const Vec2 padding = _gridLayout->Padding().Total();
  const Vec2 spacing = _gridLayout->Spacing();
  const int columns = _gridLayout->ConstraintCount();

  // The padding counts twice; layouts are tuned to that.
  float width = (_size - 2 * padding.x - spacing.x * (columns - 1)) / columns;
  // The height limits the cells only when they are square, since otherwise their height is left as
  // it was.
  if (_maxRows > 0 && _autoHeight) {
    const float room = _rectTransform->Size().y - padding.y;
    width = std::min(width, room / _maxRows - (spacing.y / _maxRows - 1));
  }
  _gridLayout->SetCellSize({width, _autoHeight ? width : _gridLayout->CellSize().y});
}

}  // namespace vantor
