/*
 * Adds an input lock, a click sound and a toggle sound to controls on the same node, each through
 * its own handler on the control's event. The lock and the click sound get their service through
 * Construct, while the toggle sound uses the shared UIBase::SoundService. UIButtonBase::Init
 * clears its button's click handlers, so one added to that button earlier is lost.
 */
#include "ui/buttons/click_helpers.h"

#include "audio/sound_containers_service.h"
#include "audio/sounds_service.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/extensions/service_extensions.h"
#include "ui/windows/windows_service_interface.h"

namespace vantor {

VANTOR_CONTENT_TYPE(UIButtonLockClick);
VANTOR_CONTENT_TYPE(UIButtonClickSound);
VANTOR_CONTENT_TYPE(UIToggleClickSound);

void UIButtonLockClick::Construct(const Ref<IWindowsService>& windowsService) {
  _windowsService = ServiceExtensions::ThrowIfNull(windowsService);
  _clicked = CurrentButton()->OnClick.Add(this, &UIButtonLockClick::ClickProcess);
  // If the component was enabled before this call, HandleEnable found no service to lock with, so
  // the lock is asked for here as well.
  if (_fromStart) ClickProcess();
}

void UIButtonLockClick::ClickProcess() {
  const std::string& name = GetNode().Name();
  // The last argument labels the request by its button: a node named Buy sends "Buy Click".
  if (_windowsService) return _windowsService->SetInputState(false, _delay, name + " Click");
  Log::Error("### Button " + ExtensionMethods::Color(name, LogColor::kRed) +
             " has no WindowService");
}

Ref<Button> UIButtonLockClick::CurrentButton() const { return GetNode().GetComponent<Button>(); }

void UIButtonLockClick::Describe(Fields& fields) {
  fields("delay", _delay);
  fields("fromStart", _fromStart);
  fields("debugKey", _debugKey);
}

void UIButtonLockClick::HandleEnable() {
  if (_fromStart) ClickProcess();
}

void UIButtonLockClick::HandleUpdate() {
  // Goes through Click, so the key sets off the same handlers as a tap, and only while the button
  // can act.
  if (Input::Current().WasKeyPressed(_debugKey) && CurrentButton()->CanAct())
    CurrentButton()->Click();
}

void UIButtonClickSound::Construct(const Ref<SoundContainersService>& soundContainersService) {
  _soundContainersService = ServiceExtensions::ThrowIfNull(soundContainersService);
}

void UIButtonClickSound::PlaySound() {
  if (_soundContainersService) _soundContainersService->Play(_soundEvent);
}

Ref<Button> UIButtonClickSound::CurrentButton() const { return GetNode().GetComponent<Button>(); }

void UIButtonClickSound::Describe(Fields& fields) { fields("soundEvent", _soundEvent); }

void UIButtonClickSound::Subscribe() {
  // HandleStart and HandleEnable both come here; without the check one click would play the sound
  // twice.
  if (!_clicked.IsActive())
    _clicked = CurrentButton()->OnClick.Add(this, &UIButtonClickSound::PlaySound);
}

void UIToggleClickSound::PlaySound(bool on) {
  // The new state is stored even when nothing plays. Reports of true, true, false, true play the
  // sound at the first and the last, as only a change from off to on counts.
  const bool wasOn = std::exchange(_on, on);
  if (on && !wasOn && _soundOnButtonClick >= 0) UIBase::SoundService->Play(_soundOnButtonClick);
}

Ref<Toggle> UIToggleClickSound::CurrentToggle() const { return GetNode().GetComponent<Toggle>(); }

void UIToggleClickSound::Describe(Fields& fields) {
  fields("soundOnButtonClick", _soundOnButtonClick);
}

void UIToggleClickSound::HandleStart() {
  _changed = CurrentToggle()->OnValueChanged.Add(this, &UIToggleClickSound::PlaySound);
}

}  // namespace vantor
