#pragma once

#include <vector>

#include "engine/canvas/layout/layout_controller.h"
#include "engine/canvas/rect_transform.h"

namespace vantor {

// Base of the layouts that place a node's active children, and may fit the node around them.
class LayoutGroup : public Component, public ILayoutController {
 public:
  const Insets& Padding() const { return _padding; }

  void Describe(Fields& fields) override;

 protected:
  explicit LayoutGroup(Anchor alignment) : _alignment(alignment) {}

  std::vector<RectTransform*> Items() const;
  Vec2 Alignment() const { return AnchorPoint(_alignment); }
  // The room inside the padding, measured from the own lower left corner.
  Rect Room() const;
  // Resizes the own rectangle along the axes that are to fit.
  void FitAround(Vec2 contentSize);
  static void Place(RectTransform& item, const Rect& place);

 private:
  Insets _padding;
  Anchor _alignment;
  bool _fitsWidth = false;
  bool _fitsHeight = false;
};

}  // namespace vantor
