#pragma once

#include <string>
#include <vector>

#include "screens/menu/level_disabler.h"
#include "ui/windows/window.h"

namespace vantor {

class EventTrigger;
class Label;
class UIButtonSetPage;

// The menu over the waiting car. A press anywhere but on its buttons starts the run.
class WindowMainMenuVantor : public Window {
 public:
  std::unique_ptr<WindowPresenter> GetPresenter() override;
  void AnimationCloseHandler() override;

  Event<> OnPointerDown;
  Event<> OnSettingsClicked;
  Event<> OnGarageClicked;
  Event<> OnCheatsButtonClicked;
  Event<> OnEscClicked;
  void OnGarageTweened();

  void SetIsCheatsButtonAvailable(bool isAvailable);
  void SetIsStartLevelTriggerEnabled(bool isEnabled);
  // The garage button's badges: a new car, and an upgrade that the player can afford.
  void SetIsWarningLabelActive(bool isActive);
  void SetIsUpgradeIconActive(bool isActive);
  void UpdateText(int64_t stageNumber, const std::string& reward);
  void DisablersCheck(int64_t levelIndex) const;

  Page PageExitMenu() const { return _pageExitMenu; }
  const std::vector<Ref<UIButtonSetPage>>& PageButtons() const { return _pageButtons; }

  void Describe(Fields& fields) override;

 protected:
  void HandleWake() override;
  void HandleUpdate() override;
  void HandleDestroy() override { _subscriptions.Clear(); }

 private:
  Page _pageExitMenu = Page::ExitMenu;
  Ref<Button> _toGarageButton;
  Ref<Button> _toSettingsButton;
  // May be absent.
  Ref<Button> _cheatsButton;
  Ref<EventTrigger> _battleTrigger;
  Ref<Node> _rectWarningGarage;
  Ref<Node> _rectUpgradableGarage;
  Ref<Label> _stage;
  Ref<Label> _reward;
  std::vector<LevelDisabler> _disablers;
  std::vector<Ref<UIButtonSetPage>> _pageButtons;

  Subscriptions _subscriptions;
};

}  // namespace vantor
