/*
 * Passes presses in the settings window on as events and gives the presenter simple calls for its
 * buttons, version label and switch animations. It makes no decisions itself: which buttons are
 * offered and what a switch means is settled by the presenter. The events are wired once, on
 * waking.
 */
#include "screens/settings/window_settings_vantor.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/scene/node.h"
#include "screens/animator_hash.h"
#include "screens/press_feedback.h"
#include "screens/settings/window_settings_presenter.h"
#include "ui/controls/ui_toggle.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowSettingsVantor);

namespace {

// Hides the button's whole node as well as blocking input, so a button that is not offered leaves
// no greyed-out shape behind.
void Offer(Button& button, bool isOffered) {
  button.SetInteractable(isOffered);
  button.GetNode().SetActive(isOffered);
}

}  // namespace

std::unique_ptr<WindowPresenter> WindowSettingsVantor::GetPresenter() {
  return std::make_unique<WindowSettingsPresenter>(this);
}

void WindowSettingsVantor::SetIsRateUsButtonEnabled(bool isEnabled) {
  Offer(*_rateUsButton, isEnabled);
}

void WindowSettingsVantor::SetIsCmpButtonEnabled(bool isEnabled) { Offer(*_cmpButton, isEnabled); }

void WindowSettingsVantor::SetVersionLabelText(const std::string& version) {
  // The wording around the version comes from a described field, so it can change without touching
  // this code.
  _versionLabel->SetText(Format(_versionLabelFormat, version));
}

void WindowSettingsVantor::PlaySoundButtonAnimation(bool isOn) {
  // The state goes in before the trigger, so that the transition it fires already sees the new
  // value and picks the matching animation. The haptic pair below relies on the same order.
  Animator()->SetBool("soundState", isOn);
  Animator()->SetTrigger(AnimatorHash::Sound);
}

void WindowSettingsVantor::PlayHapticButtonAnimation(bool isOn) {
  Animator()->SetBool("HapticState", isOn);
  Animator()->SetTrigger(AnimatorHash::Haptic);
}

void WindowSettingsVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("closeButton", _closeButton);
  fields("rateUsButton", _rateUsButton);
  fields("privacyButton", _privacyButton);
  fields("cmpButton", _cmpButton);
  fields("versionButton", _versionButton);
  fields("soundToggle", _soundToggle);
  fields("vibrationToggle", _vibrationToggle);
  fields("versionLabel", _versionLabel);
  fields("versionLabelFormat", _versionLabelFormat);
}

void WindowSettingsVantor::HandleWake() {
  Window::HandleWake();
  _subscriptions += OnPressed(*this, _privacyButton, [this] { OnPrivacyButtonClicked.Raise(); });
  _subscriptions += OnPressed(*this, _cmpButton, [this] { OnCmpButtonClicked.Raise(); });
  _subscriptions += OnPressed(*this, _rateUsButton, [this] { OnRateUsButtonClicked.Raise(); });
  _subscriptions += _closeButton->OnClick.Add([this] { OnCloseButtonClicked.Raise(); });
  // The version button is optional. Because of this early return its subscription has to stay
  // last: anything added below would be skipped in a window without that button.
  if (!_versionButton) return;
  _subscriptions += _versionButton->OnClick.Add([this] { OnVersionButtonClicked.Raise(); });
}

}  // namespace vantor
