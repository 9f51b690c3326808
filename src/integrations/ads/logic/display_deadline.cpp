/*
 * Calls giveUp when 10 seconds pass after Start with no display or refusal from the service;
 * either event, or Cancel, ends the wait without the call.
 */
#include "integrations/ads/logic/display_deadline.h"

#include "sdk/ads/mediation_sdk.h"

namespace vantor {

DisplayDeadline::DisplayDeadline(AdCallbacks& ads, std::function<void()> giveUp)
    : _giveUp(std::move(giveUp)) {
  _subscriptions += ads.OnDisplayed.Add([this](const AdInfo&) { Cancel(); });
  _subscriptions += ads.OnDisplayFailed.Add([this](const AdInfo&) { Cancel(); });
}

Task<> DisplayDeadline::Wait() {
  co_await WaitSeconds(kSeconds);
  _giveUp();
}

}  // namespace vantor
