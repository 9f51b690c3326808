#pragma once

namespace vantor {

// The ids of the two currencies that prices and rewards default to.
inline constexpr char kMoneyId[] = "resources.money";
inline constexpr char kKeysId[] = "longs.keys";

}  // namespace vantor
