#pragma once

#include "ui/items/ui_item.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class Button;
class DataLevel;
class Label;

// A button of the developer page that jumps to one level. Its parameter is the level's record.
class ItemLevelVantor : public UIBase, public IUIItem {
 public:
  // With the level's order, which is its index.
  static inline Event<int64_t> OnLevelSelected;

  void Initialize(const ValueList& parameters) override;
  void DestroySelf() override;
  UIItemType ItemType() const override { return UIItemType::ItemLevel; }

  void OnClick();

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;

 private:
  Ref<Label> _text;
  Ref<Button> _button;
  std::shared_ptr<DataLevel> _dataLevel;
  Subscription _clicked;
};

}  // namespace vantor
