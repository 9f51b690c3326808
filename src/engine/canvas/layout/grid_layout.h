#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace vantor {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
VANTOR_ENUM(GridConstraint, Flexible, FixedColumnCount, FixedRowCount);

// Gives its children cells of one size, row by row from the top left.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() : LayoutGroup(Anchor::TopLeft) {}

  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size) { _cellSize = size; }
  Vec2 Spacing() const { return _spacing; }
  GridConstraint Constraint() const { return _constraint; }
  // At least 1.
  int ConstraintCount() const { return _constraintCount < 1 ? 1 : _constraintCount; }

  void Arrange() override;
  void Describe(Fields& fields) override;

 private:
  int ColumnsFor(int count) const;

  Vec2 _cellSize{100};
  Vec2 _spacing;
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace vantor
