/*
 * Declares the owner of the cheat containers, which ties their registration and the banner
 * handling to its own lifetime.
 */
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "devtools/panel/contracts/cheat_panel_services.h"

namespace vantor {

class AbilityService;
class AdsService;
class CheatsRuntimeContext;
class DataService;
class IMediationSdk;
class WindowsService;

// Puts the game's cheats on the panel, and keeps the banner away while the panel is open.
class CheatsBootstrap {
 public:
  // Each id is a group and a cheat name joined by a slash, as in "Economy" and "Add Money";
  // renaming either one means changing it here too.
  static constexpr std::array QUICK_CHEAT_IDS = {
      "Economy/Add Money", "Economy/Add Vehicle Cards", "Progress/Set Level",
      "Progress/Unlock All Vehicles", "Gameplay/Add Near Miss"};

  CheatsBootstrap(CheatsRuntimeContext& context, DataService& data, AbilityService& ability,
                  WindowsService& windows, AdsService& ads, IMediationSdk& mediation);
  ~CheatsBootstrap();

  // Can be called ahead of the destructor, whose own call then has nothing left to do.
  void Dispose();

 private:
  void Register(std::unique_ptr<ICheatsContainer> container);
  void ArrangePanel();
  void PanelStateChangedHandler(CheatPanelState state);

  CheatsRuntimeContext& _context;
  WindowsService& _windows;
  std::vector<std::unique_ptr<ICheatsContainer>> _containers;
  Subscription _stateChanged;
};

}  // namespace vantor
