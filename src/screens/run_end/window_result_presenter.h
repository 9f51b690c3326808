#pragma once

#include "ui/windows/window_presenter.h"

namespace vantor {

class ReferencePriceAds;
class WindowResultVantor;

// Counts up and pays a won level's rewards, then hands over to the curtain between levels.
class WindowResultPresenter : public WindowPresenter {
 public:
  explicit WindowResultPresenter(const Ref<WindowResultVantor>& view);

  void AfterShow(const ValueList& parameters) override;
  // Acts as a press of OK.
  void Close(float timeout, const ValueList& parameters) override;
  void Dispose() override;

 private:
  Task<> CountRewards();
  void X2Handler(ReferencePriceAds& price);
  void X2Answered(bool wasWatched);
  void Complete(bool x2);

  Ref<WindowResultVantor> _window;
  double _rewardMain = 0;
  double _bonus = 0;
  // Once for each showing.
  bool _isCompleted = false;

  Subscriptions _subscriptions;
  TaskScope _countUp;
};

}  // namespace vantor
