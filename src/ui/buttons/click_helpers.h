#pragma once

#include "foundations/types/sound_getter.h"
#include "ui/buttons/ui_button_base.h"

// Components that sit beside a control and listen to it without taking it over.
namespace vantor {

class IWindowsService;
class SoundContainersService;
class Toggle;

// Switches the interface's input off for a moment after a click. Its window must list it.
class UIButtonLockClick : public Component {
 public:
  void Construct(const Ref<IWindowsService>& windowsService);
  void ClickProcess();
  Ref<Button> CurrentButton() const;

  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;
  void HandleUpdate() override;
  void HandleDestroy() override { _clicked = {}; }

 private:
  Ref<IWindowsService> _windowsService;
  float _delay = 0.3f;
  // Also locks whenever the button appears.
  bool _fromStart = false;
  Key _debugKey = Key::None;

  Subscription _clicked;
};

// Plays a sound handle on a click. Its window must list it.
class UIButtonClickSound : public Component {
 public:
  void Construct(const Ref<SoundContainersService>& soundContainersService);
  void PlaySound();
  Ref<Button> CurrentButton() const;

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override { Subscribe(); }
  void HandleEnable() override { Subscribe(); }
  void HandleDestroy() override { _clicked = {}; }

 private:
  void Subscribe();

  Ref<SoundContainersService> _soundContainersService;
  SoundGetter _soundEvent;

  Subscription _clicked;
};

// Plays a sound when a toggle goes on.
class UIToggleClickSound : public Component {
 public:
  void PlaySound(bool on);
  Ref<Toggle> CurrentToggle() const;

  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;
  void HandleDestroy() override { _changed = {}; }

 private:
  int32_t _soundOnButtonClick = kClickSoundId;
  bool _on = false;

  Subscription _changed;
};

}  // namespace vantor
