/*
 * Builds the debug panel's entries for the current level and for the vehicles. The table's
 * callbacks lead back into this object, and each way into the player's data asks IsReady when it
 * runs, not when the table is built.
 */
#include "devtools/cheats/progress_cheats.h"

#include "data/levels/data_levels.h"
#include "devtools/cheats/cheat_actions.h"
#include "devtools/cheats/cheat_groups.h"
#include "services/saves/data_service.h"

namespace vantor {

void ProgressCheats::SetLevel(int32_t levelIndex) {
  if (_data.IsReady()) _data.Levels()->SetLevel(std::max(levelIndex, 0));
}

std::string ProgressCheats::CurrentLevelInfo() const {
  return _data.IsReady() ? std::to_string(_data.Levels()->Current()) : "no data";
}

void ProgressCheats::UnlockAllVehicles() {
  if (_data.IsReady()) CheatActions::UnlockAllVehicles(_data);
}

CheatTable ProgressCheats::Cheats() {
  CheatTable table;
  // The callbacks capture this, so the container must outlive the tables it hands out.
  table.cheats = {
      {.cheat = {CheatGroups::kProgress, "Set Level", 0},
       .description = {{"Выставляет индекс текущего уровня. Применится на следующем рестарте."}},
       .tags = {"level", "stage", "progress"},
       .icon = {{CheatIconLoadMode::FromConfigAsset, "level"}},
       .argument = {{"levelIndex", 0}},
       .run = [this](const Value& index) { SetLevel(index.As<int32_t>()); }},
      {.cheat = {CheatGroups::kProgress, "Unlock All Vehicles", 10},
       .description = {{"Выставляет максимальный грейд всем машинам в гараже."}},
       .tags = {"vehicles", "cars", "unlock", "garage", "grade"},
       .run = [this](const Value&) { UnlockAllVehicles(); }},
  };
  // Uses the same group and name as the cheat above. The text is worked out anew on each call, so
  // it follows the level.
  table.infos.push_back({{CheatGroups::kProgress, "Set Level", "Current"},
                         [this](const Value&) { return CurrentLevelInfo(); }});
  return table;
}

}  // namespace vantor
