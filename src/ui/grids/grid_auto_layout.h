#pragma once

#include "engine/scene/component.h"

namespace vantor {

class GridLayout;
class RectTransform;

// Keeps a grid's cells as wide as the grid's width allows.
class GridAutoLayout : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;

 private:
  void HandleUpdate() override;
  void SizeCells();

  Ref<GridLayout> _gridLayout;
  // Rows that must fit the height; 0 or less for no limit.
  int32_t _maxRows = -1;
  Ref<RectTransform> _rectTransform;
  // Makes the cells square.
  bool _autoHeight = true;
  // The width that the cells were last sized for.
  float _size = 0;
};

}  // namespace vantor
