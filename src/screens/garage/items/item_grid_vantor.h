#pragma once

#include <vector>

#include "engine/core/math.h"
#include "ui/items/ui_item.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class Image;
class Label;

// The heading of a group of cars that are unlocked in the same way.
class ItemGridVantor : public UIBase, public IUIItem {
 public:
  // [PageUnlock]
  void Initialize(const ValueList& parameters) override;
  void DestroySelf() override;
  UIItemType ItemType() const override { return UIItemType::ItemGrid; }

  void Describe(Fields& fields) override;

 private:
  Ref<Label> _title;
  std::vector<Ref<Image>> _images;
  // By PageUnlock; the first serves those that have none.
  std::vector<Color> _pagesColor;
};

}  // namespace vantor
