/*
 * Offers one entry that raises the ability's near miss counter by a chosen count.
 */
#include "devtools/cheats/gameplay_cheats.h"

#include "devtools/cheats/cheat_actions.h"
#include "devtools/cheats/cheat_groups.h"

namespace vantor {

// The shared action does the counting, so zero or a negative count changes nothing.
void GameplayCheats::AddNearMiss(int32_t count) { CheatActions::AddNearMisses(_ability, count); }

// The count starts at 1, so running the entry unchanged adds a single near miss.
CheatTable GameplayCheats::Cheats() {
  CheatTable table;
  table.cheats = {
      {.cheat = {CheatGroups::kGameplay, "Add Near Miss", 0},
       .description = {{"Добавляет near miss в счётчик способности."}},
       .tags = {"nearmiss", "ability", "shield"},
       .argument = {{"count", 1}},
       .run = [this](const Value& count) { AddNearMiss(count.As<int32_t>()); }},
  };
  return table;
}

}  // namespace vantor
