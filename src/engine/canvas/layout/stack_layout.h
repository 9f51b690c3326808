#pragma once

#include "engine/canvas/layout/layout_group.h"

namespace vantor {

// Lines its children up in order. They keep their sizes, unless they are to "expand", sharing the
// length equally, or to "stretch" across the line.
class StackLayout : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }

  void Arrange() override;
  void Describe(Fields& fields) override;

 protected:
  explicit StackLayout(Axis axis) : LayoutGroup(Anchor::Center), _axis(axis) {}

 private:
  Vec2 SizeFor(const RectTransform& item, size_t count) const;

  Axis _axis;
  float _spacing = 0;
  bool _expands = false;
  bool _stretches = false;
};

// From left to right.
class HorizontalLayout : public StackLayout {
 public:
  HorizontalLayout() : StackLayout(Axis::Horizontal) {}
};

// From top to bottom.
class VerticalLayout : public StackLayout {
 public:
  VerticalLayout() : StackLayout(Axis::Vertical) {}
};

}  // namespace vantor
