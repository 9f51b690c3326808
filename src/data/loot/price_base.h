#pragma once

#include "engine/core/enum_table.h"

namespace vantor {

// How the opening of a loot box is paid for. Purchase opens a box that the player already holds.
enum class PriceBase { None, Money, ADS, Keys, Purchase };
VANTOR_ENUM(PriceBase, None, Money, ADS, Keys, Purchase);

}  // namespace vantor
