/*
 * Runs the window of a failed run, where the player either revives through an ad or restarts. The
 * presenter turns the driven fraction into a percentage, decides whether a revive is offered and
 * passes both to Show, which starts the countdown for an offer. Button presses come back as
 * events, and the presenter forwards them to WindowsService. _hasChosen lets one outcome through
 * per showing, since the ad's answer arrives by callback and can cross with a restart.
 */
#include "screens/run_end/window_fail_vantor.h"

#include "data/prices/reference_price_ads.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/scene/node.h"
#include "foundations/extensions/typed_reads.h"
#include "screens/animator_hash.h"
#include "screens/windows_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowFailVantor);

namespace {

// Has to be exceeded, not just reached: 50 brings no offer, 51 does.
constexpr int32_t kRevivePercent = 50;
// The share of the countdown that is left when the hint appears.
constexpr float kHintShare = 0.85f;

}  // namespace

std::unique_ptr<WindowPresenter> WindowFailVantor::GetPresenter() {
  return std::make_unique<WindowFailPresenter>(this);
}

void WindowFailVantor::Show(int32_t percent, bool offersRevive) {
  // Ends a countdown left from an earlier showing, which would otherwise keep moving the progress
  // image and hide the new offer too soon.
  StopAllRoutines();
  _reviveParent->SetActive(offersRevive);
  // With an offer the hint starts hidden and CountDown brings it in; without one it is there from
  // the start.
  _tapText->SetActive(!offersRevive);
  _completedText->SetText(std::to_string(percent));
  if (!offersRevive) return;
  if (Animator()) Animator()->SetTrigger(AnimatorHash::ReviveButton);
  StartRoutine(CountDown());
}

void WindowFailVantor::SetButtonsInteractable(bool isInteractable) {
  _okButton->SetInteractable(isInteractable);
  SetReviveInteractable(isInteractable);
}

void WindowFailVantor::SetReviveInteractable(bool isInteractable) {
  _reviveButton->SetInteractable(isInteractable);
}

void WindowFailVantor::HideRevive() { _reviveParent->SetActive(false); }

void WindowFailVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("completedText", _completedText);
  fields("okButton", _okButton);
  fields("reviveButton", _reviveButton);
  fields("reviveProgress", _reviveProgress);
  fields("reviveParent", _reviveParent);
  fields("reviveTime", _reviveTime);
  fields("reviveAds", _reviveAds);
  fields("tapText", _tapText);
}

void WindowFailVantor::HandleStart() {
  Window::HandleStart();
  _subscriptions +=
      _reviveButton->OnClick.Add([this] { OnReviveClicked.Raise(Require(_reviveAds)); });
  _subscriptions += _okButton->OnClick.Add([this] { OnRestartClicked.Raise(); });
}

Task<> WindowFailVantor::CountDown() {
  for (float left = _reviveTime; left > 0;) {
    left -= Time::Delta();
    // With 5 seconds in all, the share drops below 0.85 once less than 4.25 seconds are left, so
    // the hint appears after about 0.75 seconds.
    if (left / _reviveTime < kHintShare) _tapText->SetActive(true);
    _reviveProgress->SetFillAmount(left / _reviveTime);
    co_await EndOfFrame();
  }
  // Running out of time takes away only the offer; the OK button is untouched and still restarts.
  HideRevive();
}

WindowFailPresenter::WindowFailPresenter(const Ref<WindowFailVantor>& view)
    : WindowPresenter(view), _window(view) {
  _subscriptions += view->OnReviveClicked.Add(this, &WindowFailPresenter::ReviveHandler);
  _subscriptions += view->OnRestartClicked.Add(this, &WindowFailPresenter::RestartHandler);
}

void WindowFailPresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  _hasChosen = false;
  _window->SetButtonsInteractable(true);
  // The fraction is cut, not rounded: 0.509 becomes 50 and gets no offer, 0.75 becomes 75 and
  // does.
  const int32_t percent = Truncate(ExtensionMethods::Get<float>(parameters) * 100);
  _hadReviveButton = percent > kRevivePercent;
  if (_hadReviveButton) WindowsService->ShowReviveButton();
  _window->Show(percent, _hadReviveButton);
}

void WindowFailPresenter::Dispose() {
  _subscriptions.Clear();
  WindowPresenter::Dispose();
}

void WindowFailPresenter::ReviveHandler(ReferencePriceAds& price) {
  // Blocks a second request while the ad's answer is pending. OK stays usable in the meantime.
  _window->SetReviveInteractable(false);
  WindowsService->OnReviveClick(price, [self = Ref(this)](bool wasWatched) {
    if (self) self->ReviveAnswered(wasWatched);
  });
}

void WindowFailPresenter::ReviveAnswered(bool wasWatched) {
  // A restart chosen while the ad was pending wins, and the late answer is dropped.
  if (_hasChosen) return;
  if (!wasWatched) return _window->SetReviveInteractable(true);
  _hasChosen = true;
  _window->SetButtonsInteractable(false);
  _window->HideRevive();
  WindowsService->OnPayRevive();
}

void WindowFailPresenter::RestartHandler() {
  // Sets the flag and tests its old value in one step, so a repeated press or one after a paid
  // revive does nothing.
  if (std::exchange(_hasChosen, true)) return;
  _window->SetButtonsInteractable(false);
  WindowsService->OnPayRestart(_hadReviveButton);
}

}  // namespace vantor
