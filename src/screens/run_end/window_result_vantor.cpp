/*
 * Shows the won level's number and turns button presses into events for the presenter, which
 * answers by switching the buttons on or off. Show has to run for each showing, because completing
 * the window leaves its buttons disabled.
 */
#include "screens/run_end/window_result_vantor.h"

#include "data/prices/reference_price_ads.h"
#include "engine/animation/animator.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "foundations/localization/translate.h"
#include "screens/run_end/window_result_presenter.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowResultVantor);

std::unique_ptr<WindowPresenter> WindowResultVantor::GetPresenter() {
  return std::make_unique<WindowResultPresenter>(this);
}

void WindowResultVantor::Show(int64_t levelIndex) {
  for (const LevelDisabler& disabler : _disablers) disabler.Disable(levelIndex);
  SetButtonsEnabled(true);
  if (Animator()) Animator()->SetBool("x2", true);
  // The index counts from zero, so level 0 is shown as stage 1.
  _levelText->SetText(Format(ExtensionMethods::Translate("label_stage"), levelIndex + 1));
}

void WindowResultVantor::OkClickHandler() {
  // Also called by the presenter's Close, so it has to work without an actual press.
  OnOkClicked.Raise();
  _okButton->SetEnabled(false);
}

void WindowResultVantor::SetButtonsEnabled(bool isEnabled) {
  for (const Ref<Button>& button : {_okButton, _backButton, _x2Button}) {
    if (button) button->SetEnabled(isEnabled);
  }
}

void WindowResultVantor::SetX2Enabled(bool isEnabled) { _x2Button->SetEnabled(isEnabled); }

void WindowResultVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("levelText", _levelText);
  fields("backButton", _backButton);
  fields("okButton", _okButton);
  fields("x2Button", _x2Button);
  fields("priceX2Ads", _priceX2Ads);
  fields("disablers", _disablers);
  fields("rewardText", rewardText);
  fields("bonusText", bonusText);
  fields("bonusParent", bonusParent);
}

void WindowResultVantor::HandleStart() {
  Window::HandleStart();
  // Back is no way around the reward: it shares the OK handler and so completes the window too.
  for (const Ref<Button>& button : {_okButton, _backButton}) {
    if (button) _subscriptions += button->OnClick.Add(this, &WindowResultVantor::OkClickHandler);
  }
  _subscriptions += _x2Button->OnClick.Add([this] {
    // Must come before the event: when no ad can be shown, the presenter enables the button again
    // during the call, and disabling it afterwards would undo that.
    SetX2Enabled(false);
    OnX2Clicked.Raise(Require(_priceX2Ads));
  });
}

}  // namespace vantor
