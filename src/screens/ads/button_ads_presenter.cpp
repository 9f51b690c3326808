/*
 * Turns a click on the button into a rewarded ad, and a watched ad into a payment. ClickHandler
 * looks up the ad's price on each click and starts it with a callback, which leads to GrantReward.
 * The action whose amount is on the label is also the one paid out, and it is fixed at
 * construction.
 */
#include "screens/ads/button_ads_presenter.h"

#include "data/actions/data_action.h"
#include "engine/core/log.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/game_informer_service.h"
#include "integrations/analytics/analytics_sender.h"
#include "screens/ads/ui_button_ads.h"
#include "screens/windows_service.h"
#include "services/references_service.h"
#include "services/saves/data_service.h"
#include "services/warnings/warning_service.h"

namespace vantor {

namespace {

// Only the first action of the list is considered. The result is null when the list is missing or
// empty, or when that action is of another type.
std::shared_ptr<ReferencePriceAds> FirstAdPrice(const ReferencesService& references) {
  const auto actions = references.GetRefs<ReferenceActionsADS>(ReferenceType::Actions);
  if (!actions || actions->Items().empty()) return nullptr;
  const auto action = std::dynamic_pointer_cast<ReferenceActionADS>(actions->Items().front());
  return action ? action->PriceAds() : nullptr;
}

}  // namespace

// The view is checked by the first initializer, before the last one subscribes to its event. The
// services are held by reference and must outlive the presenter.
ButtonADSPresenter::ButtonADSPresenter(const Ref<UIButtonADS>& view, WarningService& warnings,
                                       WindowsService& windows, AnalyticsSender& analytics,
                                       GameInformerService& informer, ReferencesService& references,
                                       DataService& data)
    : _view(ThrowIfNull(view)),
      _warnings(warnings),
      _windows(windows),
      _analytics(analytics),
      _informer(informer),
      _references(references),
      _referenceAction(Require(data.AdsToMoney()).Reference()),
      _clicked(view->OnClickEvent.Add(this, &ButtonADSPresenter::ClickHandler)) {
  _view->FillAmountText(_referenceAction.get());
}

void ButtonADSPresenter::ClickHandler() {
  const auto price = FirstAdPrice(_references);
  if (!price) return Log::Error("Action for ads not found");

  const bool isShown = price->Pay([self = Ref(this)](bool isWatched) {
    // An ad that was not watched to its reward pays nothing.
    if (self && isWatched) self->GrantReward();
  });
  if (isShown) return;
  _warnings.ShowRewardedVideoNotAvailableWarning();
  _analytics.OnAdsNotAwailable(price->PlacementId(), RequestADSType::Rewarded);
}

void ButtonADSPresenter::GrantReward() {
  const std::shared_ptr<IPrice> reward = Require(_referenceAction).Reward();
  // The reward is paid before it is reported or shown, so the window and the notification follow a
  // payment already made.
  Require(reward).Pay();
  _analytics.OnGarageTap("get_soft", "ads");
  _analytics.OnReward(static_cast<float>(reward->GetAmount()), "ads_reward");

  if (_view->ShowWindow()) _windows.Congratulation(reward);
  if (_view->ShowNotification()) _informer.Create("base", 1, {reward->Icon(), reward->TextLeft()});
}

}  // namespace vantor
