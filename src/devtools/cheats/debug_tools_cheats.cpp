/*
 * Offers two switches and one plain action for what is drawn over the game. The panel reads a
 * switch through isOn and passes the wanted state to run. The meter's state is remembered here,
 * while the ad debug state is read from its manager each time.
 */
#include "devtools/cheats/debug_tools_cheats.h"

#include "devtools/cheats/cheat_actions.h"
#include "devtools/cheats/cheat_groups.h"
#include "screens/development_aids.h"
#include "screens/windows_service.h"
#include "sdk/ads/in_game_ads.h"

namespace vantor {

void DebugToolsCheats::SetFpsMeter(bool isOn) {
  // The flag is what FpsMeter reports, so it has to change together with the service.
  _isFpsMeterEnabled = isOn;
  _windows.FpsMeterService().SetActive(isOn);
}

bool DebugToolsCheats::AdinmoDebug() const { return _windows.InGameAdManager().BasicDebug(); }

void DebugToolsCheats::SetAdinmoDebug(bool isOn) { _windows.InGameAdManager().SetBasicDebug(isOn); }

void DebugToolsCheats::HideGameUI() {
  // The shared action makes no check of its own, so the loading state is tested here before the
  // run is started.
  if (_windows.LoadingComplete()) CheatActions::HideGameUI(_windows);
}

CheatTable DebugToolsCheats::Cheats() {
  CheatTable table;
  table.cheats = {
      {.cheat = {CheatGroups::kDebugTools, "Fps Meter", 0},
       .description = {{"Включает встроенный счётчик FPS."}},
       .tags = {"fps", "performance", "meter"},
       .isOn = [this] { return FpsMeter(); },
       .run = [this](const Value& isOn) { SetFpsMeter(isOn.As<bool>()); }},
      {.cheat = {CheatGroups::kDebugTools, "Adinmo Debug", 10},
       .description = {{"Включает basic debug режим Adinmo."}},
       .tags = {"adinmo", "debug", "ads"},
       .isOn = [this] { return AdinmoDebug(); },
       .run = [this](const Value& isOn) { SetAdinmoDebug(isOn.As<bool>()); }},
      {.cheat = {CheatGroups::kDebugTools, "Hide Game UI", 20},
       .description = {{"Переводит игру в бой и скрывает игровой UI."}},
       .tags = {"ui", "hide", "screenshot"},
       .run = [this](const Value&) { HideGameUI(); }},
  };
  return table;
}

}  // namespace vantor
