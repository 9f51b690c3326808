#pragma once

#include "ui/windows/window_presenter.h"

namespace vantor {

class WindowSettingsVantor;

// Writes the switches to the player's records, and opens the rating and privacy dialogs.
class WindowSettingsPresenter : public WindowPresenter {
 public:
  explicit WindowSettingsPresenter(const Ref<WindowSettingsVantor>& view);

  void AfterShow(const ValueList& parameters) override;
  void AfterHide() override;
  void Dispose() override;

 private:
  Task<> FollowRating();
  void RefreshRateUsButton();
  void SoundSwitchedHandler(bool isOn);
  void HapticSwitchedHandler(bool isOn);

  Ref<WindowSettingsVantor> _window;

  Subscriptions _subscriptions;
  TaskScope _waiting;
};

}  // namespace vantor
