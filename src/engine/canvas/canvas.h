#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

// The topmost canvas of a tree covers the picture and has all below it laid out, drawn in hierarchy
// order and open to input. A canvas inside another serves to give its subtree a sorting order.
class Canvas : public Component {
 public:
  bool IsRoot() const;

  // Pixels to one unit of layout, from the root's CanvasScaler; 1 without one.
  float ScaleFactor() const;

  // A higher order is drawn later and hit first. Without one, a canvas has that of the one above.
  std::optional<int> SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(std::optional<int> order) { _sortingOrder = order; }

  // Sizes a root canvas to the picture. The engine does so in every frame.
  void FitToScreen();

  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override;
  void HandleEnable() override;
  void HandleDisable() override;

 private:
  std::optional<int> _sortingOrder;
};

}  // namespace vantor
