#pragma once

#include "engine/core/task.h"
#include "integrations/ads/logic/ads_logic.h"
#include "integrations/ads/logic/display_deadline.h"

namespace vantor {

// Keeps a rewarded ad loaded. It reports both the reward and the closing of an ad; the placement
// heeds only the first, so a show comes out true when the reward comes first.
class AdsLogicAppLovinRewarded : public AdsLogicId {
 public:
  AdsLogicAppLovinRewarded(AdsLogicContext& context, Binding binding);

  void Dispose() override;
  bool AdsLoaded() const override;
  void Show(const Ref<Node>& host) override;
  void Load() override;

 private:
  void Report(bool result, bool clicked);
  void LoadFailedHandler();
  Task<> RunLoader();

  bool& _alreadyRequestedAds;
  bool _clicked = false;

  DisplayDeadline _deadline;
  TaskScope _loader;
};

}  // namespace vantor
