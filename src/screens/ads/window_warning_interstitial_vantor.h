#pragma once

#include <string>

#include "data/links.h"
#include "ui/windows/window.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

// Tells the player that an ad comes before what they asked for in the garage.
class WindowWarningInterstitialVantor : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;

  Event<> OnCloseButtonClicked;

  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;
  void HandleDisable() override { _clicked = {}; }

 private:
  Ref<Button> _closeButton;

  Subscription _clicked;
};

// Answers the page's callback once. The window stays until whoever asked moves to another page.
class WindowWarningInterstitialPresenter : public WindowPresenter {
 public:
  explicit WindowWarningInterstitialPresenter(const Ref<WindowWarningInterstitialVantor>& view);

  void AfterShow(const ValueList& parameters) override;
  void Dispose() override;

 private:
  void CloseClickedHandler();

  std::string _showReason;
  bool _isAnalyticsSent = false;
  PayCallback _callback;

  Subscription _closeClicked;
};

}  // namespace vantor
