/*
 * Shows the progress of the start-up: the presenter passes each percentage raised by
 * WindowsService to the screen, which writes it to whichever of its slider, label and fill image
 * exist. The screen is shown and hidden through its alpha, set to 1 on start and on show and to 0
 * on hide.
 */
#include "screens/loading/window_loading_screen.h"

#include "engine/canvas/controls/slider.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "integrations/analytics/analytics_sender.h"
#include "screens/windows_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowLoadingScreen);

std::unique_ptr<WindowPresenter> WindowLoadingScreen::GetPresenter() {
  return std::make_unique<WindowLoadingPresenter>(this);
}

void WindowLoadingScreen::LoadingProgress(float percent) {
  // Progress arrives on a scale of 0 to 100, while the slider and the fill take fractions: 50
  // gives 0.5 for both and the text 50, without a percent sign.
  if (_slider) _slider->SetValue(percent * 0.01f);
  if (_percent) _percent->SetText(std::to_string(Truncate(percent)));
  if (_fill) _fill->SetFillAmount(percent * 0.01f);
}

void WindowLoadingScreen::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("slider", _slider);
  fields("fill", _fill);
  fields("percent", _percent);
  fields("background", _background);
}

void WindowLoadingScreen::HandleStart() {
  Window::HandleStart();
  SetAlpha(1);
}

void WindowLoadingScreen::HandleDestroy() {
  if (_background) _background->SetSprite(nullptr);
}

WindowLoadingPresenter::WindowLoadingPresenter(const Ref<WindowLoadingScreen>& view)
    : WindowPresenter(view), _progress(WindowsService->LoadingProgress.Add([view](float percent) {
        view->LoadingProgress(percent);
      })) {}

void WindowLoadingPresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  View()->SetAlpha(1);
}

void WindowLoadingPresenter::AfterHide() {
  View()->SetAlpha(0);
  AnalyticsSender->LoadingScreenFinilized();
  WindowPresenter::AfterHide();
}

void WindowLoadingPresenter::Dispose() {
  // Ends the progress feed, whose handler holds the view, before the base class is disposed.
  _progress = {};
  WindowPresenter::Dispose();
}

}  // namespace vantor
