/*
 * Turns the menu's buttons, presses on its open area and the Escape key into events, and gives the
 * presenter setters for the badges, texts and nodes that depend on the level. Which page comes
 * next is decided by the presenter. HandleWake makes the subscriptions and HandleDestroy drops
 * them. Garage and settings clicks play the press effect first, while cheats clicks and battle
 * presses are raised straight away.
 */
#include "screens/menu/window_main_menu_vantor.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/input/event_trigger.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "foundations/localization/translate.h"
#include "screens/menu/window_main_menu_presenter.h"
#include "screens/press_feedback.h"
#include "ui/buttons/ui_button_set_page.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowMainMenuVantor);

std::unique_ptr<WindowPresenter> WindowMainMenuVantor::GetPresenter() {
  return std::make_unique<WindowMainMenuPresenter>(this);
}

void WindowMainMenuVantor::AnimationCloseHandler() {
  // The menu may have been opened again by the time its close animation ends, and hiding it then
  // would take an open menu off the screen.
  if (IsOpened()) return;
  SetAlpha(0);
  GetNode().SetActive(false);
}

void WindowMainMenuVantor::OnGarageTweened() {
  // The event is raised only if the menu is still open when the press effect ends.
  PressThen(*this, *_toGarageButton, [this] { OnGarageClicked.Raise(); });
}

void WindowMainMenuVantor::SetIsCheatsButtonAvailable(bool isAvailable) {
  if (!_cheatsButton) return;
  _cheatsButton->SetInteractable(isAvailable);
  _cheatsButton->GetNode().SetActive(isAvailable);
}

void WindowMainMenuVantor::SetIsStartLevelTriggerEnabled(bool isEnabled) {
  _battleTrigger->SetEnabled(isEnabled);
}

void WindowMainMenuVantor::SetIsWarningLabelActive(bool isActive) {
  _rectWarningGarage->SetActive(isActive);
}

void WindowMainMenuVantor::SetIsUpgradeIconActive(bool isActive) {
  _rectUpgradableGarage->SetActive(isActive);
}

void WindowMainMenuVantor::UpdateText(int64_t stageNumber, const std::string& reward) {
  // The translated label is a format pattern, and the stage number is put into it.
  _stage->SetText(Format(ExtensionMethods::Translate("label_stage"), stageNumber));
  _reward->SetText(reward);
}

void WindowMainMenuVantor::DisablersCheck(int64_t levelIndex) const {
  // Takes the index from 0, not the stage number that UpdateText shows: stage 2 is index 1, where
  // a disabler left at its default level hides its nodes.
  for (const LevelDisabler& disabler : _disablers) disabler.Disable(levelIndex);
}

void WindowMainMenuVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("pageExitMenu", _pageExitMenu);
  fields("toGarageButton", _toGarageButton);
  fields("toSettingsButton", _toSettingsButton);
  fields("cheatsButton", _cheatsButton);
  fields("battleTrigger", _battleTrigger);
  fields("rectWarningGarage", _rectWarningGarage);
  fields("rectUpgradableGarage", _rectUpgradableGarage);
  fields("stage", _stage);
  fields("reward", _reward);
  fields("disablers", _disablers);
  fields("pageButtons", _pageButtons);
}

void WindowMainMenuVantor::HandleWake() {
  Window::HandleWake();
  _subscriptions += _toGarageButton->OnClick.Add(this, &WindowMainMenuVantor::OnGarageTweened);
  _subscriptions += OnPressed(*this, _toSettingsButton, [this] { OnSettingsClicked.Raise(); });
  // OnPressed copes with a missing button by itself, but this direct subscription needs its own
  // test.
  if (_cheatsButton) {
    _subscriptions += _cheatsButton->OnClick.Add([this] { OnCheatsButtonClicked.Raise(); });
  }

  // While the menu fades out, a press belongs to the page that is taking over.
  _subscriptions += _battleTrigger->OnPressed.Add([this](const PointerEvent&) {
    if (IsOpened()) OnPointerDown.Raise();
  });
}

void WindowMainMenuVantor::HandleUpdate() {
  // Only reports the key. The presenter checks the current page before it acts on it.
  if (IsOpened() && Input::Current().WasKeyPressed(Key::Escape)) OnEscClicked.Raise();
}

}  // namespace vantor
