/*
 * Supplies prime capacities. GetPrime searches a list built once on first use and, beyond its end,
 * tries odd numbers by division; ExpandPrime doubles a size and lets GetPrime round it up.
 */
#include "foundations/toolkit/prime_helper.h"

#include "engine/core/errors.h"
#include "engine/core/math.h"

namespace vantor {

namespace {

constexpr size_t kPrimeCount = 72;
constexpr int32_t kMaxCapacity = 0x7FEFFFFD;

std::vector<int32_t> MakePrimes() {
  std::vector<int32_t> primes = {3, 7};
  while (primes.size() < kPrimeCount) {
    // Adding 4 before dividing by 5 rounds six fifths up: 7 gives 46 / 5 = 9, and the search goes
    // on to 11.
    int32_t next = (primes.back() * 6 + 4) / 5;
    while (!PrimeHelper::IsPrime(next)) ++next;
    primes.push_back(next);
  }
  return primes;
}

}  // namespace

const std::vector<int32_t>& PrimeHelper::Primes() {
  static const std::vector<int32_t> primes = MakePrimes();
  return primes;
}

bool PrimeHelper::IsPrime(int32_t candidate) {
  if (candidate % 2 == 0) return candidate == 2;
  const int32_t limit = Truncate(std::sqrt(static_cast<double>(candidate)));
  for (int32_t divisor = 3; divisor <= limit; divisor += 2) {
    if (candidate % divisor == 0) return false;
  }
  return true;
}

int32_t PrimeHelper::GetPrime(int32_t min) {
  if (min < 0) throw ArgumentError("min < 0");
  for (const int32_t prime : Primes()) {
    if (prime >= min) return prime;
  }
  for (int32_t candidate = min | 1; candidate < INT32_MAX; candidate += 2) {
    if (IsPrime(candidate) && (candidate - 1) % 101 != 0) return candidate;
  }
  // Reached when the search finds nothing below INT32_MAX, so this result need not be prime.
  return min;
}

int32_t PrimeHelper::ExpandPrime(int32_t oldSize) {
  // A doubling that overflows wraps to a negative size, which GetPrime refuses.
  const auto newSize = static_cast<int32_t>(2 * static_cast<uint32_t>(oldSize));
  // The cap serves doublings that pass it without wrapping: 0x3FFFFFFF doubles to 0x7FFFFFFE and
  // gives kMaxCapacity.
  return oldSize < kMaxCapacity && newSize > kMaxCapacity ? kMaxCapacity : GetPrime(newSize);
}

}  // namespace vantor
