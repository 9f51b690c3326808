#pragma once

#include "engine/core/enum_table.h"

namespace vantor {

// How a run ended.
enum class ResultType {
  Victory,
  Defeat,
  Exit,
};
VANTOR_ENUM(ResultType, Victory, Defeat, Exit);

}  // namespace vantor
