#pragma once

#include <memory>

#include "ui/windows/window_presenter.h"

namespace vantor {

class DataLevels;
class DataUnitsVantor;
class WindowMainMenuVantor;

// Keeps the menu's level, reward and badges up to date, and leads on from it.
class WindowMainMenuPresenter : public WindowPresenter {
 public:
  explicit WindowMainMenuPresenter(const Ref<WindowMainMenuVantor>& view);

  void AfterShow(const ValueList& parameters) override;
  void Dispose() override;

 private:
  Task<> Initialize();
  void RefreshLevel();
  void RefreshBadges();

  void PointerDownHandler();
  void CheatsClickedHandler();
  void EscClickedHandler();

  Ref<WindowMainMenuVantor> _menu;
  // Both null until the player's data has loaded.
  std::shared_ptr<DataUnitsVantor> _units;
  std::shared_ptr<DataLevels> _levels;

  Subscriptions _subscriptions;
  TaskScope _tasks;
};

}  // namespace vantor
