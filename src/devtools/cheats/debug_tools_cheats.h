#pragma once

#include "devtools/panel/contracts/cheat_table.h"

namespace vantor {

class WindowsService;

// Switches for what is drawn over the game.
class DebugToolsCheats : public ICheatsContainer {
 public:
  explicit DebugToolsCheats(WindowsService& windows) : _windows(windows) {}

  // What was last set here; the developer page has a switch of its own.
  bool FpsMeter() const { return _isFpsMeterEnabled; }
  void SetFpsMeter(bool isOn);
  bool AdinmoDebug() const;
  void SetAdinmoDebug(bool isOn);
  // Does nothing while the saves are being read.
  void HideGameUI();

  CheatTable Cheats() override;

 private:
  WindowsService& _windows;
  bool _isFpsMeterEnabled = false;
};

}  // namespace vantor
