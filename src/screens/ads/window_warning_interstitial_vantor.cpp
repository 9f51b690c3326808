/*
 * Carries a press of the close button from the window to its presenter, which reports the result
 * and answers the callback given in the show parameters. The window listens to the button only
 * while enabled; the presenter listens to the window from construction until Dispose.
 */
#include "screens/ads/window_warning_interstitial_vantor.h"

#include "engine/canvas/controls/button.h"
#include "engine/content/content.h"
#include "foundations/extensions/typed_reads.h"
#include "integrations/analytics/analytics_sender.h"
#include "screens/press_feedback.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowWarningInterstitialVantor);

std::unique_ptr<WindowPresenter> WindowWarningInterstitialVantor::GetPresenter() {
  return std::make_unique<WindowWarningInterstitialPresenter>(this);
}

void WindowWarningInterstitialVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("closeButton", _closeButton);
}

void WindowWarningInterstitialVantor::HandleEnable() {
  _clicked = OnPressed(*this, _closeButton, [this] { OnCloseButtonClicked.Raise(); });
}

WindowWarningInterstitialPresenter::WindowWarningInterstitialPresenter(
    const Ref<WindowWarningInterstitialVantor>& view)
    : WindowPresenter(view),
      _closeClicked(view->OnCloseButtonClicked.Add(
          this, &WindowWarningInterstitialPresenter::CloseClickedHandler)) {}

void WindowWarningInterstitialPresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  // Lets each showing send one result of its own.
  _isAnalyticsSent = false;
  _callback = ExtensionMethods::Get<PayCallback>(parameters);
  _showReason = ExtensionMethods::Str(parameters);
  AnalyticsSender->PopUp(_showReason);
}

void WindowWarningInterstitialPresenter::Dispose() {
  // Unsubscribes before the base class is disposed of, so no press arrives in between.
  _closeClicked = {};
  WindowPresenter::Dispose();
}

void WindowWarningInterstitialPresenter::CloseClickedHandler() {
  if (!std::exchange(_isAnalyticsSent, true)) AnalyticsSender->PopUpResult(_showReason, false);
  // The member is emptied before the call, so a second press, or one raised from within the
  // callback, finds nothing to answer.
  if (const PayCallback callback = std::exchange(_callback, {})) callback(true);
}

}  // namespace vantor
