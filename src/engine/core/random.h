#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace vantor {

// A seedable generator that gives the same draws on every platform.
class Random {
 public:
  explicit Random(uint64_t seed = 0) { Seed(seed); }

  // The engine's own generator, seeded when the engine starts.
  static Random& Global();

  void Seed(uint64_t seed) { _state = seed; }

  // Excludes the maximum; an empty range gives its minimum.
  int32_t Range(int32_t min, int32_t max);
  // Includes both ends, which may be reversed.
  float Range(float min, float max);
  // From 0 up to but not including 1.
  double NextDouble();
  uint64_t NextBits();
  Vec3 InsideUnitSphere();

 private:
  uint64_t _state = 0;
};

}  // namespace vantor
