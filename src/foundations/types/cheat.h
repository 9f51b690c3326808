#pragma once

#include "engine/core/enum_table.h"

namespace vantor {

// A command of the developer console.
enum class Cheat {
  None,
  Debug,
  Resources,
  Expa,
  Suicide,
  GameType,
  SetMap,
  TimeScale,
};
VANTOR_ENUM(Cheat, None, Debug, Resources, Expa, Suicide, GameType, SetMap, TimeScale);

}  // namespace vantor
