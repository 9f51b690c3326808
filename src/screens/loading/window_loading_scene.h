#pragma once

#include "ui/windows/window.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

// The curtain between two levels. It needs an open animation: the level changes when that ends.
class WindowLoadingScene : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;
};

// Completes the won level behind the curtain, and lifts it when the next one has loaded and any
// interstitial is over. A first parameter of true, for a doubled reward, spares the player the ad.
class WindowLoadingScenePresenter : public WindowPresenter {
 public:
  explicit WindowLoadingScenePresenter(const Ref<WindowLoadingScene>& view);

  void AfterShow(const ValueList& parameters) override;
  void AfterHide() override;
  void Dispose() override;

 private:
  void OpenedHandler();
  Task<> CloseAfterInterstitial();

  bool _shouldShowInterstitial = false;
  bool _isInterstitialCompleted = false;

  Subscriptions _subscriptions;
  Subscription _levelChanged;
  TaskScope _tasks;
};

}  // namespace vantor
