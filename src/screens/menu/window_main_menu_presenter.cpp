/*
 * Connects the main menu to the player's data and to the other pages. The constructor wires the
 * menu's input events at once, but the level text and the badges need saved data, so Initialize
 * waits for the load, subscribes to changes and then fills them in. After that, data events keep
 * them current, and each show reads the badges again. The input events lead to the battle, the
 * garage, the settings, the cheats or the exit page.
 */
#include "screens/menu/window_main_menu_presenter.h"

#include "data/cars/data_units_vantor.h"
#include "data/levels/data_levels.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/types/cheat_config.h"
#include "integrations/analytics/analytics_sender.h"
#include "road/camera/i_gameplay_camera_service.h"
#include "screens/menu/window_main_menu_vantor.h"
#include "screens/windows_service.h"
#include "services/saves/data_service.h"
#include "services/warnings/warning_errors.h"
#include "ui/buttons/ui_button_set_page.h"

namespace vantor {

WindowMainMenuPresenter::WindowMainMenuPresenter(const Ref<WindowMainMenuVantor>& view)
    : WindowPresenter(view), _menu(view) {
  using Self = WindowMainMenuPresenter;
  _subscriptions += view->OnPointerDown.Add(this, &Self::PointerDownHandler);
  _subscriptions += view->OnSettingsClicked.Add([this] { OnPageOnRequest(Page::Settings); });
  _subscriptions += view->OnGarageClicked.Add([] { WindowsService->OnToGarage(); });
  _subscriptions += view->OnCheatsButtonClicked.Add(this, &Self::CheatsClickedHandler);
  _subscriptions += view->OnEscClicked.Add(this, &Self::EscClickedHandler);

  _tasks.Run(Initialize());
  for (const auto& button : view->PageButtons()) button->Construct(WindowsService);
}

void WindowMainMenuPresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  GameplayCameraService->ZoomIn(false);
  _menu->SetIsCheatsButtonAvailable(CheatConfig->CheatBuild());
  _menu->SetIsStartLevelTriggerEnabled(true);
  // The menu can be shown before its data has loaded. Nothing is lost by skipping the badges then,
  // as Initialize fills them in later.
  if (_units) RefreshBadges();
}

void WindowMainMenuPresenter::Dispose() {
  _subscriptions.Clear();
  WindowPresenter::Dispose();
}

Task<> WindowMainMenuPresenter::Initialize() {
  // DataService itself may still be null at this point, so it is tested before its flag is read.
  co_await WaitUntil([] { return DataService && DataService->LoadingComplete(); });
  _units = ThrowIfNull(DataService->Units());
  _levels = ThrowIfNull(DataService->Levels());

  _subscriptions +=
      _units->OnWarningOnUnit.Add([this](bool isOn) { _menu->SetIsWarningLabelActive(isOn); });
  _subscriptions +=
      _units->OnUpgradeAvailable.Add([this](bool isOn) { _menu->SetIsUpgradeIconActive(isOn); });
  _subscriptions += _levels->OnChangedCollection.Add([this](DataCollection&) { RefreshLevel(); });

  // The subscriptions above report only later changes, so the state at load time has to be read
  // once here.
  RefreshLevel();
  RefreshBadges();
  AnalyticsSender->Tech();
}

void WindowMainMenuPresenter::RefreshLevel() {
  const auto level = Require(_levels->CurrentLevel()).Reference();
  const int64_t index = _levels->Current();
  // The index counts from 0 and the displayed stages from 1, so index 4 reads as stage 5. The
  // disablers below take the index as it is.
  _menu->UpdateText(index + 1, RealToText(Require(Require(level).Reward()).GetAmount()));
  _menu->DisablersCheck(index);
}

void WindowMainMenuPresenter::RefreshBadges() {
  _menu->SetIsWarningLabelActive(_units->HasWarnings());
  _menu->SetIsUpgradeIconActive(_units->HasUpgradable());
}

void WindowMainMenuPresenter::PointerDownHandler() {
  WindowsService->OnToBattle();
  // Keeps a second press from asking for the battle again. AfterShow turns the trigger back on.
  _menu->SetIsStartLevelTriggerEnabled(false);
}

void WindowMainMenuPresenter::CheatsClickedHandler() {
  // AfterShow hides the button in other builds, so a click that gets past this line means a badly
  // set up menu, and is logged.
  if (CheatConfig->CheatBuild()) return OnPageOnRequest(Page::DevelopmentCheats);
  Log::Exception(
      InvalidUiConfigurationException("The cheat button is available in non cheat build"));
}

void WindowMainMenuPresenter::EscClickedHandler() {
  // Escape leads to the exit page only from the base page; on any other page the press does
  // nothing here.
  if (WindowsService->CurrentPage() == Page::Base) OnPageOnRequest(_menu->PageExitMenu());
}

}  // namespace vantor
