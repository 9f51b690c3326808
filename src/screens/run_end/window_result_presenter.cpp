/*
 * Pays out a won level once per showing, plain or doubled for a watched ad. AfterShow resets the
 * state and starts CountRewards, which reads the amounts and animates the two labels. OK, back and
 * Close lead straight to Complete, while the double button goes through an ad and reaches it from
 * X2Answered. Complete pays, reports the amounts and requests the loading page, and _isCompleted
 * keeps these routes from paying twice.
 */
#include "screens/run_end/window_result_presenter.h"

#include "data/levels/data_levels.h"
#include "data/prices/reference_price_ads.h"
#include "data/rewards/reference_reward_universal.h"
#include "data/values/data_long.h"
#include "data/values/data_resource.h"
#include "engine/canvas/text/label.h"
#include "engine/scene/node.h"
#include "integrations/ads/ads_data.h"
#include "integrations/analytics/analytics_sender.h"
#include "road/camera/i_gameplay_camera_service.h"
#include "road/level/levels_service.h"
#include "screens/hud/count_up.h"
#include "screens/run_end/window_result_vantor.h"
#include "screens/windows_service.h"
#include "services/saves/data_service.h"
#include "services/warnings/warning_service.h"

namespace vantor {

namespace {

constexpr CountUpPace kRewardPace{.startDelay = 0, .stepDelay = 0.01f, .step = 3, .zero = "0"};
constexpr CountUpPace kBonusPace{.startDelay = 0.3f, .stepDelay = 0.02f, .step = 3, .zero = "0"};

IPrice& LevelReward() {
  const auto level = WindowPresenter::DataService->CurrentLevel();
  return Require(Require(Require(level).Reference()).Reward());
}

// The money picked up on the road and that of the near misses, as far as the run has them.
PriceList Bonuses() {
  const auto& levels = WindowPresenter::LevelsService;
  PriceList bonuses = {levels->RewardBonus(), levels->RewardBonusNearMissGlobal()};
  // Either bonus may be null; dropping those lets the callers dereference each entry.
  std::erase(bonuses, nullptr);
  return bonuses;
}

}  // namespace

WindowResultPresenter::WindowResultPresenter(const Ref<WindowResultVantor>& view)
    : WindowPresenter(view), _window(view) {
  _subscriptions += view->OnOkClicked.Add([this] { Complete(false); });
  _subscriptions += view->OnX2Clicked.Add(this, &WindowResultPresenter::X2Handler);
}

void WindowResultPresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  _isCompleted = false;
  // CountRewards adds onto this value, so it must be zero again before the routine restarts.
  _bonus = 0;
  _window->Show(DataService->Levels()->Current());
  _countUp.Restart(CountRewards());
  GameplayCameraService->ZoomOut(false);
}

// Goes through the view's OK handler, so closing the window still pays the reward and moves on to
// the loading page.
void WindowResultPresenter::Close(float, const ValueList&) { _window->OkClickHandler(); }

void WindowResultPresenter::Dispose() {
  _subscriptions.Clear();
  _countUp.CancelAll();
  WindowPresenter::Dispose();
}

Task<> WindowResultPresenter::CountRewards() {
  if (!LevelsService->RewardBonus()) co_return;
  _window->bonusText->SetText("0");
  _rewardMain = LevelReward().GetAmount();
  for (const auto& bonus : Bonuses()) _bonus += bonus->GetAmount();
  _window->bonusParent->SetActive(_bonus > 0);

  // The amounts were stored before this first wait, so pressing OK in the middle of the count-up
  // still reports them in full. The bonus starts counting only when the main reward is done.
  co_await CountUp(_window->rewardText, Truncate(_rewardMain), kRewardPace);
  co_await CountUp(_window->bonusText, Truncate(_bonus), kBonusPace);
}

void WindowResultPresenter::X2Handler(ReferencePriceAds& price) {
  const bool isShown = price.Pay([self = Ref(this)](bool wasWatched) {
    if (self) self->X2Answered(wasWatched);
  });
  // The view switched the button off before raising the event. As no ad was shown, it is given
  // back here along with a warning.
  if (isShown) return;
  _window->SetX2Enabled(true);
  WarningService->ShowRewardedVideoNotAvailableWarning();
  AnalyticsSender->OnAdsNotAwailable(price.PlacementId(), RequestADSType::Rewarded);
}

void WindowResultPresenter::X2Answered(bool wasWatched) {
  if (wasWatched) return Complete(true);
  // After an unwatched ad the offer can be tried again, unless OK has completed the window
  // meanwhile; its buttons must then stay off.
  if (!_isCompleted) _window->SetX2Enabled(true);
}

void WindowResultPresenter::Complete(bool x2) {
  if (std::exchange(_isCompleted, true)) return;
  _window->SetButtonsEnabled(false);
  AnalyticsSender->SendResultWindow(_rewardMain, x2);

  // The bonuses were granted during the run, so paying them here is what doubles them.
  IPrice& reward = LevelReward();
  // The level reward is paid here and once more below, so 100 becomes 100 + 100, while a plain OK
  // pays it once.
  if (x2) {
    reward.Pay();
    for (const auto& bonus : Bonuses()) bonus->Pay();
  }
  const double factor = x2 ? 2 : 1;
  const double reported = reward.Amount() * factor;
  reward.Pay();
  Require(DataService->MoneyData()).ValidateReward();
  Require(DataService->LevelKeysData()).ValidateReward();

  AnalyticsSender->OnReward(static_cast<float>(reported), "level_reward");
  // With a bonus of 30 and a watched ad this reports 60: 30 granted on the road and 30 paid above.
  AnalyticsSender->OnReward(static_cast<float>(_bonus * factor), "level_bonus_reward");
  WindowsService->OnRequestPage(Page::Loading, {x2});
}

}  // namespace vantor
