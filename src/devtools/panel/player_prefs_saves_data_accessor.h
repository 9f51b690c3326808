#pragma once

#include <set>
#include <string>
#include <vector>

#include "devtools/panel/contracts/cheat_panel_services.h"

namespace vantor {

// Exports chosen keys of the preferences, each as a JSON text.
class PlayerPrefsSavesDataAccessor : public ISaveDataAccessor {
 public:
  explicit PlayerPrefsSavesDataAccessor(const std::vector<std::string>& keys = {});

  std::string Name() const override { return "Player Prefs"; }
  // Never waits. Keys that are not stored are left out.
  Task<SaveData> GetSaveDataAsync(CancellationToken cancellation) override;

  static std::string ExtractValueAsJson(const std::string& key);

 private:
  std::set<std::string> _definedKeys;
};

}  // namespace vantor
