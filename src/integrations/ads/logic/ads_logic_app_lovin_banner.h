#pragma once

#include "integrations/ads/logic/ads_logic.h"

namespace vantor {

// A banner at the bottom of the screen, which the service loads and refreshes by itself.
class AdsLogicAppLovinBanner : public AdsLogicId {
 public:
  AdsLogicAppLovinBanner(IMediationSdk& sdk, Binding binding);

  // A banner that is not on screen counts as ready to show.
  bool AdsLoaded() const override { return !_isBannerActive; }
  void Show(const Ref<Node>& host) override;
  void Stop() override;

 private:
  bool _isBannerActive = false;
};

}  // namespace vantor
