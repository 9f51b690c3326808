/*
 * Gives each page a fixed number and registers the names with VANTOR_ENUM.
 */
#pragma once

#include "engine/core/enum_table.h"

namespace vantor {

// A set of windows that are shown together; Configs/WindowsConfig says which.
enum class Page {
  // The numbers are explicit and have gaps at 2, 10 and 14, so adding a page need not shift the
  // others. A new page also belongs in the VANTOR_ENUM list.
  None = 0,
  Base = 1,
  Loading = 3,
  Battle = 4,
  Result = 5,
  Settings = 6,
  ExitMenu = 7,
  Fail = 8,
  LootBoxProcessing = 9,
  Shop = 11,
  Upgrade = 12,
  LoadingScreen = 13,
  WarningADS = 15,
  CongratulationUniversal = 16,
  RateUs = 17,
  Warning = 18,
  AdsError = 19,
  Levels = 20,
  DevelopmentCheats = 21,
};
VANTOR_ENUM(Page, None, Base, Loading, Battle, Result, Settings, ExitMenu, Fail, LootBoxProcessing,
            Shop, Upgrade, LoadingScreen, WarningADS, CongratulationUniversal, RateUs, Warning,
            AdsError, Levels, DevelopmentCheats);

}  // namespace vantor
