#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "ui/items/ui_item.h"
#include "ui/windows/ui_base.h"

namespace vantor {

class Button;
class IPrice;
class Image;
class Label;

// Shows a price or a reward. Every one of its parts is optional.
class ItemPrice : public UIBase, public IUIItem {
 public:
  // After the press effect of its button.
  Event<const std::shared_ptr<IPrice>&> OnItemPriceClicked;

  // A number for the owner's own use.
  int32_t ID() const { return _id; }
  void SetID(int32_t id) { _id = id; }

  // Null leaves the view as it is.
  void UpdateItem(std::shared_ptr<IPrice> newReward);
  // Counts the amount up to that many times the price's.
  void SetExtraReward(float coef);
  // Throws NotSupportedError.
  void Move(int32_t index);

  void Initialize(const ValueList& parameters) override;
  void DestroySelf() override;
  UIItemType ItemType() const override { return UIItemType::ItemPriceView; }

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;

 private:
  void ClickHandler();
  Task<> CountUp(float coef);
  std::string FormatAmount(double amount) const;

  Ref<Image> _icon;
  Ref<Image> _imageBG;
  Ref<Button> _button;
  Ref<Label> _textLeftText;
  Ref<Label> _textRightText;
  Ref<Label> _amount;
  Ref<Label> _amountx2;
  bool _enableButton = false;
  bool _hideZeroAmount = false;
  int32_t _digitsCount = 5;

  std::shared_ptr<IPrice> _price;
  TaskHandle _getExtraRewardPlay;
  int32_t _id = 0;

  Subscription _click;
};

}  // namespace vantor
