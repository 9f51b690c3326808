#pragma once

#include <cstdint>
#include <vector>

namespace vantor {

// The capacities that a KzDictionary grows through.
struct PrimeHelper {
  // 3, 7, and then each the smallest prime not less than six fifths of the one before.
  static const std::vector<int32_t>& Primes();

  static bool IsPrime(int32_t candidate);
  // Throws ArgumentError for a negative minimum.
  static int32_t GetPrime(int32_t min);
  static int32_t ExpandPrime(int32_t oldSize);
};

}  // namespace vantor
