#pragma once

#include <string>

#include "ui/windows/window.h"

namespace vantor {

class Label;
class UIToggle;

// The sound and vibration switches, the ways to rating and privacy, and the version.
class WindowSettingsVantor : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;

  // After the press effect.
  Event<> OnPrivacyButtonClicked;
  Event<> OnCmpButtonClicked;
  Event<> OnRateUsButtonClicked;
  // At once.
  Event<> OnCloseButtonClicked;
  Event<> OnVersionButtonClicked;

  const Ref<UIToggle>& SoundToggle() const { return _soundToggle; }
  const Ref<UIToggle>& VibrationToggle() const { return _vibrationToggle; }

  // A button that is not enabled is hidden too.
  void SetIsRateUsButtonEnabled(bool isEnabled);
  void SetIsCmpButtonEnabled(bool isEnabled);
  void SetVersionLabelText(const std::string& version);
  void PlaySoundButtonAnimation(bool isOn);
  void PlayHapticButtonAnimation(bool isOn);

  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override;
  void HandleDestroy() override { _subscriptions.Clear(); }

 private:
  Ref<Button> _closeButton;
  Ref<Button> _rateUsButton;
  Ref<Button> _privacyButton;
  Ref<Button> _cmpButton;
  Ref<Button> _versionButton;
  Ref<UIToggle> _soundToggle;
  Ref<UIToggle> _vibrationToggle;
  Ref<Label> _versionLabel;
  std::string _versionLabelFormat = "{0}";

  Subscriptions _subscriptions;
};

}  // namespace vantor
