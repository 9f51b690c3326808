/*
 * Asks the player for a star rating and acts on the answer. A star click sets the rating on show
 * and unlocks the OK button; OK reports it, may open a store link, saves that the player has rated
 * and closes. Both cancel buttons end in one handler, which closes without saving, so the prompt
 * may come back later. The reports carry the reason passed to AfterShow, which also resets the
 * window for each show.
 */
#include "screens/rate_us/window_rate_us.h"

#include <algorithm>

#include "audio/sounds_service.h"
#include "data/values/data_bool.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/content/content.h"
#include "engine/platform/platform.h"
#include "engine/scene/node.h"
#include "foundations/extensions/typed_reads.h"
#include "integrations/analytics/analytics_sender.h"
#include "screens/animator_hash.h"
#include "screens/press_feedback.h"
#include "services/saves/data_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowRateUs);

namespace {

constexpr int32_t kBestRating = 5;

}  // namespace

std::unique_ptr<WindowPresenter> WindowRateUs::GetPresenter() {
  return std::make_unique<WindowRateUsPresenter>(this);
}

void WindowRateUs::Reset() {
  EnableStars(0);
  // There is no rating to accept yet, so OK stays locked until AnimateStarClick unlocks it.
  SetOkInteractable(false);
  if (HasAnimator) Animator()->SetInteger(AnimatorHash::Index, 0);
}

void WindowRateUs::AnimateStarClick(int32_t count) {
  SetOkInteractable(true);
  // With an animator the count goes to its Index parameter and the stars are left to it; without
  // one they are switched directly.
  if (HasAnimator) return Animator()->SetInteger(AnimatorHash::Index, count);
  EnableStars(count);
}

int32_t WindowRateUs::GetStarsCount() const {
  const auto isLit = [](const Ref<Image>& star) { return star->GetNode().IsActive(); };
  return static_cast<int32_t>(std::count_if(_rateStars.begin(), _rateStars.end(), isLit));
}

void WindowRateUs::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("stars", _stars);
  fields("rateStars", _rateStars);
  fields("okButton", _okButton);
  fields("okButtonBorder", _okButtonBorder);
  fields("cancelButton", _cancelButton);
  fields("cancelButtonScreen", _cancelButtonScreen);
  fields("SoundOnButtonClick", SoundOnButtonClick);
  fields("PlayGoogleUrl", PlayGoogleUrl);
  fields("ITunesUrl", ITunesUrl);
}

void WindowRateUs::HandleWake() {
  Window::HandleWake();
  _subscriptions += OnPressed(*this, _okButton, [this] { OnOkClicked.Raise(); });
  _subscriptions += OnPressed(*this, _cancelButton, [this] { OnCancelTweened.Raise(); });
  // This button skips the press effect, so it has to check for itself that the window is still
  // open, as PressThen does for the other two.
  _subscriptions += _cancelButtonScreen->OnClick.Add([this] {
    if (IsOpened()) OnCancelClicked.Raise();
  });
  for (int32_t i = 0; i < std::ssize(_stars); ++i) {
    // Stars are indexed from 0 and ratings count from 1, so the third star, at index 2, passes 3.
    _subscriptions += _stars[i]->OnClick.Add([this, i] { AnimateStarClick(i + 1); });
  }
}

void WindowRateUs::EnableStars(int32_t count) {
  // A count of 3 enables indices 0 to 2 and disables the rest, so a lower rating also turns off
  // stars from a higher one; 0 disables them all.
  for (int32_t i = 0; i < std::ssize(_rateStars); ++i) _rateStars[i]->SetEnabled(i < count);
}

void WindowRateUs::SetOkInteractable(bool isInteractable) {
  _okButton->SetInteractable(isInteractable);
  if (_okButtonBorder) _okButtonBorder->SetInteractable(isInteractable);
}

WindowRateUsPresenter::WindowRateUsPresenter(const Ref<WindowRateUs>& view)
    : WindowPresenter(view), _window(view) {
  _subscriptions += view->OnOkClicked.Add(this, &WindowRateUsPresenter::OkHandler);
  _subscriptions += view->OnCancelTweened.Add(this, &WindowRateUsPresenter::CancelHandler);
  _subscriptions += view->OnCancelClicked.Add(this, &WindowRateUsPresenter::CancelHandler);
}

void WindowRateUsPresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  // Kept because the OK and cancel handlers report it again later.
  _showReason = ExtensionMethods::Str(parameters);
  _window->Reset();
  AnalyticsSender->SendRateUsPopupEvent(_showReason, "open");
}

void WindowRateUsPresenter::Dispose() {
  _subscriptions.Clear();
  WindowPresenter::Dispose();
}

void WindowRateUsPresenter::OkHandler() {
  const int32_t stars = _window->GetStarsCount();
  AnalyticsSender->SendRateUsResult(_showReason, stars);
  AnalyticsSender->SendRateUsPopupEvent(_showReason, "accept");
  if (stars < 1) return;

  Platform& platform = Platform::Current();
  // Off Android, any rating of at least one star opens a link. On Android only five stars do, and
  // a lower rating goes straight on to the saving and closing below.
  if (!platform.IsAndroid()) {
    platform.OpenLink(_window->ITunesUrl);
  } else if (stars == kBestRating) {
    platform.OpenLink(_window->PlayGoogleUrl);
  }
  SoundsService->Play(_window->SoundOnButtonClick);
  // RateUsService::CanShow reads this flag and allows no prompt while it is set. It is set whether
  // or not a link was opened.
  Require(DataService->RateUs()).Set(true);
  Close();
}

void WindowRateUsPresenter::CancelHandler() {
  // Zero means that no rating was given, even if the player had picked stars before cancelling.
  AnalyticsSender->SendRateUsResult(_showReason, 0);
  AnalyticsSender->SendRateUsPopupEvent(_showReason, "closed");
  Close();
}

}  // namespace vantor
