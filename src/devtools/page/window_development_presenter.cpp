/*
 * Connects the developer page's events to the services that do the work. The constructor
 * subscribes to the view and to the level buttons' shared event, and Dispose ends those
 * subscriptions. Between them, each showing refreshes the captions and builds the level buttons,
 * and each hiding destroys those buttons. The amounts come from the cheat configuration, both for
 * the captions and for the cheats, so the two agree.
 */
#include "devtools/page/window_development_presenter.h"

#include "data/cars/data_units_vantor.h"
#include "data/levels/data_levels.h"
#include "data/values/data_resource.h"
#include "devtools/cheats/cheat_actions.h"
#include "devtools/page/item_level_vantor.h"
#include "devtools/page/window_development_vantor.h"
#include "engine/core/log.h"
#include "foundations/types/cheat_config.h"
#include "screens/development_aids.h"
#include "screens/windows_service.h"
#include "sdk/ads/in_game_ads.h"
#include "sdk/ads/mediation_sdk.h"
#include "services/saves/data_service.h"
#include "services/warnings/warning_errors.h"
#include "ui/items/items_factory.h"

namespace vantor {

WindowDevelopmentPresenter::WindowDevelopmentPresenter(const Ref<WindowDevelopmentVantor>& view)
    : WindowPresenter(view), _window(view) {
  _subscriptions +=
      view->OnUIDisableRequested.Add([] { CheatActions::HideGameUI(*WindowsService); });
  _subscriptions += view->OnLootBoxOpenRequested.Add(
      [] { CheatActions::OpenLootBox(*DataService, *WindowsService); });
  _subscriptions +=
      view->OnAllVehiclesOpenRequested.Add([] { CheatActions::UnlockAllVehicles(*DataService); });
  _subscriptions += view->OnAddMoneyRequested.Add(
      [] { DataService->MoneyData()->Increment(CheatConfig->DebugMoneyAmount, true); });
  _subscriptions += view->OnAddVehiclesCardsRequested.Add(
      [] { DataService->Units()->AddUnitsCards(CheatConfig->DebugCardsCount); });
  _subscriptions += view->OnAddNearMissRequested.Add(
      [] { CheatActions::AddNearMisses(*AbilityService, CheatConfig->DebugNearMissCount); });
  _subscriptions += view->OnFpsCounterButtonClicked.Add([this] { FpsCounterHandler(); });
  _subscriptions += view->OnAdinmoDebugButtonClicked.Add([this] { AdinmoDebugHandler(); });
  _subscriptions +=
      view->OnMaxMediationDebuggerOpenRequested.Add([this] { MediationDebuggerHandler(); });
  _subscriptions +=
      view->OnMaxCreativeDebuggerOpenRequested.Add([this] { CreativeDebuggerHandler(); });
  // The event is static and belongs to no single button, so this one subscription serves every
  // level button, including those created later.
  _subscriptions += ItemLevelVantor::OnLevelSelected.Add(
      [](int64_t level) { DataService->Levels()->SetLevel(level); });
}

void WindowDevelopmentPresenter::AfterShow(const ValueList& parameters) {
  WindowPresenter::AfterShow(parameters);
  _window->SetMoneyCount(CheatConfig->DebugMoneyAmount);
  _window->SetCardsCount(CheatConfig->DebugCardsCount);
  _window->SetNearMissCount(CheatConfig->DebugNearMissCount);
  // The flag is kept while the page is hidden, so a reopened page shows the state that was last
  // chosen.
  _window->SetFpsButtonStatus(_isFpsCounterEnabled);
  _window->SetAdinmoButtonStatus(WindowsService->InGameAdManager().BasicDebug());

  // Showing twice without hiding between would add a second set of buttons, so the existing list
  // is kept and the case is logged.
  if (_items) {
    return Log::Exception(InvalidUiConfigurationException("Cheat items is already created"));
  }
  CreateItems();
}

void WindowDevelopmentPresenter::AfterHide() {
  // The exchange empties the member before the buttons are destroyed, which lets the next
  // AfterShow build a new list.
  if (const auto items = std::exchange(_items, std::nullopt)) {
    for (const Ref<IUIItem>& item : *items) {
      if (item) item->DestroySelf();
    }
  }
  WindowPresenter::AfterHide();
}

void WindowDevelopmentPresenter::Dispose() {
  // The level event outlives this presenter. A subscription left on it would set the level once
  // more for each page opened before.
  _subscriptions.Clear();
  WindowPresenter::Dispose();
}

void WindowDevelopmentPresenter::CreateItems() {
  const auto records = DataService->GetDatas(CheatConfig->ReferenceType);
  // Set before the loop, so that a list without any buttons still counts as created.
  _items.emplace();
  for (const auto& record : Require(records).ItemsSorted()) {
    // Records without a reference, and those whose reference is not to be drawn, get no button.
    if (!record->Reference() || !record->Reference()->Draw()) continue;
    const auto item = ExtensionMethods::Create<IUIItem>(CheatConfig->UiItemType,
                                                        _window->ItemsParent(), {record});
    if (item) _items->push_back(item);
  }
}

void WindowDevelopmentPresenter::FpsCounterHandler() {
  _isFpsCounterEnabled = !_isFpsCounterEnabled;
  _window->SetFpsButtonStatus(_isFpsCounterEnabled);
  WindowsService->FpsMeterService().SetActive(_isFpsCounterEnabled);
}

void WindowDevelopmentPresenter::AdinmoDebugHandler() {
  IInGameAdManager& inGameAds = WindowsService->InGameAdManager();
  inGameAds.SetBasicDebug(!inGameAds.BasicDebug());
  // Read back from the manager, so the caption shows the state it reports and not the one
  // requested.
  _window->SetAdinmoButtonStatus(inGameAds.BasicDebug());
}

void WindowDevelopmentPresenter::MediationDebuggerHandler() {
  LeaveForDebugger("Showing Max Mediation Debugger");
  Mediation->ShowMediationDebugger();
}

void WindowDevelopmentPresenter::CreativeDebuggerHandler() {
  LeaveForDebugger("Showing Max Creative Debugger");
  CheatActions::ShowCreativeDebugger(*Mediation);
}

// The check only picks the log entry. The page closes in both cases, before the caller asks for
// its debugger.
void WindowDevelopmentPresenter::LeaveForDebugger(const std::string& announcement) {
  if (Mediation->IsInitialized()) {
    Log::Warning(announcement);
  } else {
    Log::Error("Max SDK is not initialized");
  }
  _window->OnCloseWindowClick();
}

}  // namespace vantor
