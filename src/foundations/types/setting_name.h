/*
 * Numbers the stats of a stat block and registers their names.
 */
#pragma once

#include "engine/core/enum_table.h"

namespace vantor {

// Names one stat of a stat block.
enum class SettingName {
  // None is -1 because 0 is taken by HP; a zero-initialised SettingName therefore means HP, not
  // None.
  None = -1,
  HP = 0,
  Duration = 1,
  Damage = 2,
  Speed = 6,
  Accelerate = 7,
  Cage = 9,
  Reduction = 11,
  Count = 16,
  Cooldown = 18,
  Radius = 20,
  Ammunition = 21,
  Earning = 31,
  Discount = 33,
  RotationSpeed = 36,
};
VANTOR_ENUM(SettingName, None, HP, Duration, Damage, Speed, Accelerate, Cage, Reduction, Count,
            Cooldown, Radius, Ammunition, Earning, Discount, RotationSpeed);

}  // namespace vantor
