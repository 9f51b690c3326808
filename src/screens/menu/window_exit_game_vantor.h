#pragma once

#include "ui/windows/window.h"
#include "ui/windows/window_presenter.h"

namespace vantor {

class KzView;

// Asks whether the player really wants to leave the game. Its parts may all be absent.
class WindowExitGameVantor : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;

  Event<> OnExited;
  void PlayOpenAnimation();

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;
  void HandleEnable() override;
  void HandleLateUpdate() override;
  void HandleDisable() override;

 private:
  void Return();

  Ref<Button> _exitButton;
  Ref<Button> _returnButton;
  Ref<KzView> _animatedView;
  int64_t _frameShown = 0;

  Subscriptions _subscriptions;
};

// Quits when the player confirms.
class WindowExitPresenter : public WindowPresenter {
 public:
  explicit WindowExitPresenter(const Ref<WindowExitGameVantor>& view);

  void AfterShow(const ValueList& parameters) override;

 private:
  Ref<WindowExitGameVantor> _window;

  Subscription _exited;
};

}  // namespace vantor
