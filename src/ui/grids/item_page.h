#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/component.h"
#include "ui/items/ui_item.h"

namespace vantor {

class GridLayout;

// One page of a paged grid. It holds its objects without owning them, but takes along whatever is
// still on it when it is destroyed.
class ItemPage : public Component, public IUIItemRect {
 public:
  // At least 1.
  int32_t MaxObjectsCount() const { return std::max(_maxObjectsCount, 1); }
  void SetMaxObjectsCount(int32_t count) { _maxObjectsCount = count; }
  bool IsFull() const { return std::ssize(_items) == MaxObjectsCount(); }

  void SetObjects(const std::vector<Ref<Node>>& objects);
  void AddObject(const Ref<Node>& object);
  // Forgets the objects and leaves them where they are.
  void Clear() { _items.clear(); }

  Ref<RectTransform> Rect() const override { return _rectItemsRoot; }
  // Places the nodes of the first list among the parameters.
  void Initialize(const ValueList& parameters) override;
  // At once, not at the end of the frame.
  void DestroySelf() override;
  UIItemType ItemType() const override { return UIItemType::ItemPage; }

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;

 private:
  Vec2 FittedCellSize() const;

  Ref<RectTransform> _rectItemsRoot;
  int32_t _maxObjectsCount = 9;
  Ref<GridLayout> _grid;
  bool _autoSize = false;
  Vec2 _cellSize;
  std::vector<Ref<Node>> _items;
};

}  // namespace vantor
