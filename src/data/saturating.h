#pragma once

#include <concepts>
#include <limits>

namespace vantor {

// Stops at the ends of the type's range. A save file can hold any number, so sums that start from
// one go through here.
template <std::signed_integral T>
T AddSaturating(T value, std::type_identity_t<T> delta) {
  T sum;
  if (!__builtin_add_overflow(value, delta, &sum)) return sum;
  return delta > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace vantor
