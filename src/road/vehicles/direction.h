#pragma once

#include "engine/core/enum_table.h"

namespace vantor {

// Travel along the world's axes. +x is Left, which the rows of the effects' sprite sheets rely on.
enum class Direction { Forward, Back, Left, Right };
VANTOR_ENUM(Direction, Forward, Back, Left, Right);

}  // namespace vantor
