/*
 * Declares a view without cheat logic of its own. Clicks leave it as events, and the presenter
 * sends counts and on/off states back through the setters, each of which rewrites one caption.
 * Button references and caption formats are content fields, listed in Describe.
 */
#pragma once

#include <string>

#include "ui/windows/window.h"

namespace vantor {

class Label;

// The developer page: the most used cheats as buttons, and a button for each level.
class WindowDevelopmentVantor : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;

  // None of these events carries an amount. The presenter reads it from the configuration when the
  // event arrives, so a caption never decides what a cheat adds.
  Event<> OnMaxMediationDebuggerOpenRequested;
  Event<> OnMaxCreativeDebuggerOpenRequested;
  Event<> OnAllVehiclesOpenRequested;
  Event<> OnLootBoxOpenRequested;
  Event<> OnUIDisableRequested;
  Event<> OnAddMoneyRequested;
  Event<> OnAddVehiclesCardsRequested;
  Event<> OnAddNearMissRequested;
  Event<> OnFpsCounterButtonClicked;
  Event<> OnAdinmoDebugButtonClicked;

  const Ref<Node>& ItemsParent() const { return _itemsParent; }

  void SetMoneyCount(int32_t count) { _moneyCaption.Show(count); }
  void SetCardsCount(int32_t count) { _cardsCaption.Show(count); }
  void SetNearMissCount(int32_t count) { _nearMissCaption.Show(count); }
  void SetFpsButtonStatus(bool isOn) { _fpsCaption.Show(isOn); }
  void SetAdinmoButtonStatus(bool isOn) { _adinmoCaption.Show(isOn); }

  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override;
  // The click subscriptions point at this window's events, so they must go before the events do.
  void HandleDestroy() override { _clicks.Clear(); }

 private:
  // A button's label, with a format that has the value as {0}.
  struct Caption {
    // Const, since it changes the label referred to and not the caption itself.
    void Show(const Value& value) const;

    Ref<Label> label;
    std::string format;
  };

  void Relay(const Ref<Button>& button, Event<>& event);

  Ref<Node> _itemsParent;

  Ref<Button> _maxMediationDebugger;
  Ref<Button> _maxCreativeDebugger;
  Ref<Button> _openAllVehicles;
  Ref<Button> _openLootBox;
  Ref<Button> _disableUI;
  Ref<Button> _addMoneyButton;
  Ref<Button> _addVehiclesCardsButton;
  Ref<Button> _fpsCounterButton;
  Ref<Button> _addNearMissButton;
  Ref<Button> _adinmoDebugButton;

  Caption _moneyCaption;
  Caption _cardsCaption;
  Caption _fpsCaption;
  Caption _nearMissCaption;
  Caption _adinmoCaption;

  Subscriptions _clicks;
};

}  // namespace vantor
