#pragma once

#include "devtools/panel/contracts/cheat_table.h"
#include "foundations/localization/language.h"

namespace vantor {

class DataService;
class WindowsService;

// The cheats that any game has.
class CommonCheats : public ICheatsContainer {
 public:
  CommonCheats(DataService& data, WindowsService& windows) : _data(data), _windows(windows) {}

  // Only deletes the files: the records in memory stay, and any that changes is saved again.
  void ResetProgress();
  // Only warns, since the language is fixed at start-up.
  void SetLanguage(Language language);
  void ShowRateUs();

  CheatTable Cheats() override;

 private:
  DataService& _data;
  WindowsService& _windows;
};

}  // namespace vantor
