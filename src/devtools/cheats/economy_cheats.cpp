/*
 * Gives the player money, vehicle cards and a loot box opening, and previews the money total in
 * the panel. Each method tests that the data is ready before it touches a record, so an early
 * press does nothing. The changes go through the records' own methods, so they take effect as they
 * would in the game.
 */
#include "devtools/cheats/economy_cheats.h"

#include "data/cars/data_units_vantor.h"
#include "data/values/data_resource.h"
#include "devtools/cheats/cheat_actions.h"
#include "devtools/cheats/cheat_groups.h"
#include "services/saves/data_service.h"

namespace vantor {

void EconomyCheats::AddMoney(int32_t amount) {
  // Passing true puts the amount straight into what can be spent; with false it would wait for
  // ValidateReward.
  if (_data.IsReady()) _data.MoneyData()->Increment(amount, true);
}

std::string EconomyCheats::MoneyAfterAdd(int32_t amount) const {
  if (!_data.IsReady()) return "no data";
  // The fraction is cut off before adding: 1250.75 with 5000 to add shows 6250. This only computes
  // the text and leaves the money as it is.
  return std::to_string(Truncate<int64_t>(std::trunc(_data.MoneyData()->Value()) + amount));
}

void EconomyCheats::AddVehicleCards(int32_t count) {
  if (_data.IsReady()) _data.Units()->AddUnitsCards(count);
}

void EconomyCheats::OpenLootBox() {
  // The shared action relies on loaded data and doesn't test for it, hence the check here.
  if (_data.IsReady()) CheatActions::OpenLootBox(_data, _windows);
}

CheatTable EconomyCheats::Cheats() {
  CheatTable table;
  table.cheats = {
      {.cheat = {CheatGroups::kEconomy, "Add Money", 0},
       .description = {{"Начисляет мягкую валюту без валидации награды."}},
       .tags = {"money", "soft", "coins", "cash"},
       .icon = {{CheatIconLoadMode::FromConfigAsset, "money"}},
       .argument = {{"amount", 5000}},
       .run = [this](const Value& amount) { AddMoney(amount.As<int32_t>()); }},
      {.cheat = {CheatGroups::kEconomy, "Add Vehicle Cards", 10},
       .description = {{"Добавляет карточки всем машинам, которым они ещё нужны."}},
       .tags = {"cards", "vehicles", "garage"},
       .icon = {{CheatIconLoadMode::FromConfigAsset, "card"}},
       .argument = {{"count", 10}},
       .run = [this](const Value& count) { AddVehicleCards(count.As<int32_t>()); }},
      {.cheat = {CheatGroups::kEconomy, "Open Loot Box", 20},
       .description = {{"Выдаёт ключи на лутбокс и открывает страницу лутбокса."}},
       .tags = {"lootbox", "case", "keys"},
       .run = [this](const Value&) { OpenLootBox(); }},
  };
  // The group and name repeat those of the Add Money entry, which ties the preview to it, and the
  // callback gets an amount to preview. Renaming the cheat means changing both places.
  table.infos.push_back(
      {{CheatGroups::kEconomy, "Add Money", "After add"},
       [this](const Value& amount) { return MoneyAfterAdd(amount.As<int32_t>()); }});
  return table;
}

}  // namespace vantor
