#pragma once

#include "ui/buttons/ui_button_base.h"

namespace vantor {

class Label;
class ReferenceActionADS;

// A button that offers money for watching an ad. Its window must list it in "uiButtonsAds".
class UIButtonADS : public UIButtonBase {
 public:
  Event<> OnClickEvent;
  void OnClick() override;

  // What follows a reward: the congratulation page, and a queued notification.
  bool ShowWindow() const { return _showWindow; }
  bool ShowNotification() const { return _showNotification; }

  // Does nothing without a label or an action.
  void FillAmountText(const ReferenceActionADS* action);

  void Describe(Fields& fields) override;

 private:
  bool _showWindow = true;
  bool _showNotification = true;
  Ref<Label> _amountText;
  bool _amountWithPlus = true;
};

}  // namespace vantor
