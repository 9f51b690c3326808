/*
 * Connects the settings window to the player's records, the consent dialogs and analytics. The
 * constructor first copies the saved switch states into the toggles and then subscribes, after
 * which each switch is saved, reported and animated by its handler. The rating button follows its
 * own record: it is refreshed on each showing and, once loading is complete, on each change.
 * Dispose ends both the subscriptions and the wait for loading.
 */
#include "screens/settings/window_settings_presenter.h"

#include "audio/sounds_service.h"
#include "data/values/data_bool.h"
#include "engine/platform/platform.h"
#include "integrations/analytics/analytics_sender.h"
#include "integrations/consent/user_consent_manager.h"
#include "screens/settings/window_settings_vantor.h"
#include "screens/windows_service.h"
#include "services/saves/data_service.h"
#include "services/vibration_service.h"
#include "ui/controls/ui_toggle.h"

namespace vantor {

namespace {

// The two lengths let the player feel which way the switch went: a long buzz for on, a short one
// for off.
constexpr int32_t kSwitchedOnBuzzMs = 300;
constexpr int32_t kSwitchedOffBuzzMs = 50;

void OpenRating() {
  WindowPresenter::WindowsService->OnRequestPage(Page::RateUs, {"settings"});
  WindowPresenter::AnalyticsSender->OnSettingsAction("rate_us");
}

void OpenTerms() {
  WindowPresenter::AnalyticsSender->OnGDPR();
  UserConsentManager& consent = UserConsentManager::Instance();
  // Run by the consent manager rather than by the presenter's own task scope, so disposing of this
  // presenter does not cancel the dialog through _waiting. The same holds for the privacy options
  // below.
  consent.Run(consent.ShowGdprEngineUI(true));
}

void OpenPrivacyOptions() {
  WindowPresenter::AnalyticsSender->OnGDPR();
  UserConsentManager& consent = UserConsentManager::Instance();
  consent.Run(consent.ShowCmpFromSettings());
}

}  // namespace

WindowSettingsPresenter::WindowSettingsPresenter(const Ref<WindowSettingsVantor>& view)
    : WindowPresenter(view), _window(view) {
  // Before the handlers, so that nothing is written or reported.
  view->SoundToggle()->SetState(Require(DataService->SoundsEnabled()).Value(), false);
  view->VibrationToggle()->SetState(Require(DataService->VibrationEnabled()).Value(), false);

  _subscriptions += view->OnRateUsButtonClicked.Add(&OpenRating);
  _subscriptions += view->OnPrivacyButtonClicked.Add(&OpenTerms);
  _subscriptions += view->OnCmpButtonClicked.Add(&OpenPrivacyOptions);
  _subscriptions += view->OnCloseButtonClicked.Add([this] { Close(); });
  _subscriptions +=
      view->SoundToggle()->OnValueChanged.Add(this, &WindowSettingsPresenter::SoundSwitchedHandler);
  _subscriptions += view->VibrationToggle()->OnValueChanged.Add(
      this, &WindowSettingsPresenter::HapticSwitchedHandler);
  for (const Ref<UIToggle>& toggle : {view->SoundToggle(), view->VibrationToggle()}) {
    _subscriptions += toggle->OnSoundPlayed.Add([](int32_t id) { SoundsService->Play(id); });
  }
  // Started as a task because the rating record is subscribed to only after loading, which may end
  // later than this constructor.
  _waiting.Run(FollowRating());
}

void WindowSettingsPresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  // The subscription reports only changes, so the current value has to be read at each showing.
  RefreshRateUsButton();
  _window->SetIsCmpButtonEnabled(UserConsentManager::Instance().NeedShowCmpButton());
  _window->SetVersionLabelText(Platform::Version());
  AnalyticsSender->OnSettingsAction("opened");
}

void WindowSettingsPresenter::AfterHide() {
  AnalyticsSender->OnSettingsAction("closed");
  WindowPresenter::AfterHide();
}

void WindowSettingsPresenter::Dispose() {
  _subscriptions.Clear();
  // Clearing the subscriptions is not enough: a FollowRating still waiting for loading would
  // resume later and subscribe this disposed presenter again.
  _waiting.CancelAll();
  WindowPresenter::Dispose();
}

Task<> WindowSettingsPresenter::FollowRating() {
  co_await WaitUntil([] { return DataService->LoadingComplete(); });
  _subscriptions += Require(DataService->RateUs())
                        .OnChangedItem.Add(this, &WindowSettingsPresenter::RefreshRateUsButton);
}

void WindowSettingsPresenter::RefreshRateUsButton() {
  // The record is inverted: once it is true, the button is withdrawn.
  _window->SetIsRateUsButtonEnabled(!Require(DataService->RateUs()).Value());
}

void WindowSettingsPresenter::SoundSwitchedHandler(bool isOn) {
  // Saved before the report and the animation, so whatever reads the record from here on sees the
  // new state.
  DataService->SoundsEnabled()->Set(isOn);
  AnalyticsSender->OnSettingsAction(isOn ? "sound_on" : "sound_off");
  _window->PlaySoundButtonAnimation(isOn);
}

void WindowSettingsPresenter::HapticSwitchedHandler(bool isOn) {
  DataService->VibrationEnabled()->Set(isOn);
  AnalyticsSender->OnHapticState(isOn);
  _window->PlayHapticButtonAnimation(isOn);
  // Buzzes in both directions, so switching off also requests a last short vibration.
  VibrationService->Vibrate(isOn ? kSwitchedOnBuzzMs : kSwitchedOffBuzzMs);
}

}  // namespace vantor
