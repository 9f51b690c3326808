/*
 * Passes clicks on to listeners and writes the reward's amount on the label.
 */
#include "screens/ads/ui_button_ads.h"

#include "data/actions/reference_action.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UIButtonADS);

void UIButtonADS::OnClick() {
  // Listeners hear of the click before the base class handles it.
  OnClickEvent.Raise();
  UIButtonBase::OnClick();
}

void UIButtonADS::FillAmountText(const ReferenceActionADS* action) {
  if (!_amountText || !action) return;
  // An amount of "50" reads "+50" with the plus switched on, and "50" without it.
  _amountText->SetText((_amountWithPlus ? "+" : "") + Require(action->Reward()).GetAmountString());
}

void UIButtonADS::Describe(Fields& fields) {
  UIButtonBase::Describe(fields);
  fields("showWindow", _showWindow);
  fields("showNotification", _showNotification);
  fields("amountText", _amountText);
  fields("amountWithPlus", _amountWithPlus);
}

}  // namespace vantor
