#pragma once

#include "engine/core/enum_table.h"

namespace vantor {

// The kind of a definition and of the player records bound to it. Saves hold the numbers.
enum class ReferenceType {
  None = 0,
  Resources = 1,
  Prices = 5,
  Requirement = 6,
  Strings = 7,
  Scenes = 8,
  Settings = 9,
  Features = 15,
  Bools = 16,
  Longs = 18,
  Selectable = 22,
  Colors = 24,
  GameEvents = 25,
  Grades = 27,
  Stats = 29,
  Abilities = 30,
  RewardMessages = 35,
  Units = 101,
  Slots = 102,
  PermatentBonuses = 105,
  TimeBonuses = 106,
  RandomBonuses = 107,
  Actions = 108,
  LootBoxes = 110,
};
VANTOR_ENUM(ReferenceType, None, Resources, Prices, Requirement, Strings, Scenes, Settings,
            Features, Bools, Longs, Selectable, Colors, GameEvents, Grades, Stats, Abilities,
            RewardMessages, Units, Slots, PermatentBonuses, TimeBonuses, RandomBonuses, Actions,
            LootBoxes);

}  // namespace vantor
