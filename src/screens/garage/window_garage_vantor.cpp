/*
 * Shows the garage's state and turns its clicks into events, leaving every decision to the
 * WindowGaragePresenter that GetPresenter creates. State comes in through setters whose flags the
 * caller has already worked out, and goes out through events raised by buttons or by the named
 * operations that the layout can call. Describe ties the layout's names to the members, so it must
 * have run before HandleWake and HandleStart wire up the buttons. The click subscriptions are
 * collected in _clicks.
 */
#include "screens/garage/window_garage_vantor.h"

#include "engine/canvas/controls/button.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/content/content.h"
#include "screens/garage/car_display.h"
#include "screens/garage/window_garage_presenter.h"
#include "screens/press_feedback.h"
#include "ui/controls/ui_drag_input.h"
#include "ui/grids/horizontal_scroll_snap_refactor.h"
#include "ui/grids/panel_grid_paginator.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WindowGarageVantor);

using CarDisplay::Show;

namespace {

// A rarity with no entry counts as unmarked, so callers may pass marks for only some rarities.
bool IsMarked(const RarityMarks& marks, int64_t rarity) {
  return marks.contains(rarity) && marks.at(rarity);
}

}  // namespace

std::unique_ptr<WindowPresenter> WindowGarageVantor::GetPresenter() {
  return std::make_unique<WindowGaragePresenter>(this);
}

// Raises the event before the buttons' parent is activated, so listeners hear of the update before
// that activation.
void WindowGarageVantor::UpdateButtonsState() {
  OnButtonsStatesUpdated.Raise();
  _buttonsParent->SetActive(true);
}

// With no label or a null price the text already on screen stays as it is.
void WindowGarageVantor::TryToSetPriceText(const std::shared_ptr<IPrice>& price) {
  if (_priceText && price) _priceText->SetText(price->GetAmountString());
}

void WindowGarageVantor::SetButtonBuyActive(bool isActive) { Show(_buttonBuy, isActive); }

void WindowGarageVantor::SetVIPState(bool isVip) { CarDisplay::ShowAll(_rectsVIPPlacers, isVip); }

// The flags are not checked against the car: canUpgrade must imply a car that has a next grade,
// because the price is then read from NextGrade(). A null car turns off the maximum mark and
// empties the price. With canUpgrade true and canPay false, the button still shows its price, but
// in the locked colour.
void WindowGarageVantor::UpdateUpgradePlace(const DataUnitVantor* car, bool canUpgrade,
                                            bool canPay) {
  Show(_rectUpgradeButton, canUpgrade);
  Show(_rectMaxGrade, car && car->MaxGrade());
  if (_imageUpgradeBG) {
    _imageUpgradeBG->SetColor(canUpgrade && canPay ? _colorUpgradeAvailable : _colorUpgradeLocked);
  }
  if (_textUpgradePrice) {
    _textUpgradePrice->SetText(car && canUpgrade ? car->NextGrade()->Price()->GetAmountString()
                                                 : "");
  }
}

void WindowGarageVantor::SetUpgradableRectActive(bool isActive) { Show(_rectUpgradable, isActive); }

void WindowGarageVantor::SetTitlesOnUnitsChanged(const std::string& key,
                                                 const DataUnitVantor& car) {
  CarDisplay::ShowTitles(_title, _titleCarName, key, car);
}

void WindowGarageVantor::UpdateTabsWarnings(const RarityMarks& warnings,
                                            const RarityMarks& upgradables) {
  // Goes through rarities 0 to 4 whether marked or not, so that a mark from an earlier update is
  // cleared.
  for (int64_t rarity = 0; rarity < kRarityCount; ++rarity) {
    tabValues.SetWarningState(rarity, IsMarked(warnings, rarity), true);
    tabValues.SetUpgradableState(rarity, IsMarked(upgradables, rarity), true);
  }
}

void WindowGarageVantor::Describe(Fields& fields) {
  Window::Describe(fields);
  fields("cheat", cheat);
  fields("tabs", tabs);
  fields("tabValues", tabValues);
  fields("gridPaginator", gridPaginator);
  fields("horizontalScroll", horizontalScroll);
  fields("dragInputs", dragInputs);
  fields("starsGrades", starsGrades);
  fields("legendaryStringKey", legendaryStringKey);
  fields("colorsLeftParent", colorsLeftParent);
  fields("colorsRightParent", colorsRightParent);
  fields("colorsNewCaption", colorsNewCaption);
  fields("colorsObject", colorsObject);
  fields("rootHideItems", rootHideItems);
  fields("rootShownItems", rootShownItems);
  fields("charactersPlacer", charactersPlacer);
  fields("pageLevelUp", pageLevelUp);
  fields("buttonBuy", _buttonBuy);
  fields("splashCloseButton", _splashCloseButton);
  fields("rectUpgradable", _rectUpgradable);
  fields("title", _title);
  fields("titleCarName", _titleCarName);
  fields("priceText", _priceText);
  fields("rectsVIPPlacers", _rectsVIPPlacers);
  fields("buttonsParent", _buttonsParent);
  fields("buttonUpgrade", _buttonUpgrade);
  fields("textUpgradePrice", _textUpgradePrice);
  fields("rectUpgradeButton", _rectUpgradeButton);
  fields("imageUpgradeBG", _imageUpgradeBG);
  fields("colorUpgradeAvailable", _colorUpgradeAvailable);
  fields("colorUpgradeLocked", _colorUpgradeLocked);
  fields("rectMaxGrade", _rectMaxGrade);
  // The layout passes the rarity as a number, which is cut to a whole one: 2.9 selects rarity 2.
  fields.Operation("FilterItems",
                   [this](const Value& rarity) { FilterItems(Truncate(rarity.Number().value())); });
  fields.Operation("UpdateButtonsState", [this] { UpdateButtonsState(); });
  fields.Operation("OnReturnWarning", [this] { OnReturnWarning(); });
}

void WindowGarageVantor::HandleWake() {
  Window::HandleWake();
  _clicks += OnPressed(*this, _splashCloseButton, [this] { OnClose(true); });
}

void WindowGarageVantor::HandleStart() {
  Window::HandleStart();
  _clicks += _buttonBuy->OnClick.Add([this] {
    // A click on the buy button is dropped unless the window counts as opened.
    if (IsOpened()) OnBuyCaseClicked.Raise();
  });
  _clicks += OnPressed(*this, _buttonUpgrade, [this] { OnUpgradeClicked.Raise(); });
}

}  // namespace vantor
