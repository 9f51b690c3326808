#pragma once

#include "engine/core/task.h"
#include "integrations/ads/logic/ads_logic.h"
#include "integrations/ads/logic/display_deadline.h"

namespace vantor {

// Keeps an interstitial loaded. A show comes out true when the ad was on screen and has closed.
class AdsLogicAppLovinInterstitial : public AdsLogicId {
 public:
  AdsLogicAppLovinInterstitial(IMediationSdk& sdk, Binding binding);

  void Dispose() override;
  bool AdsLoaded() const override;
  void Show(const Ref<Node>& host) override;
  void Load() override;

 private:
  void LoadIfNeeded();
  Task<> RetryLoad();
  void Finish(bool result);

  bool _clicked = false;
  bool _sended = false;

  DisplayDeadline _deadline;
  TaskScope _retry;
};

}  // namespace vantor
