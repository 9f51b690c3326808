/*
 * Draws integers, reals and points from one 64-bit state that NextBits moves on, so results depend
 * on the order of calls.
 */
#include "engine/core/random.h"

namespace vantor {

Random& Random::Global() {
  static Random generator;
  return generator;
}

int32_t Random::Range(int32_t min, int32_t max) {
  // Widened first, since the distance between two int32_t values can exceed 32 signed bits.
  const int64_t span = int64_t{max} - min;
  if (span <= 0) return min;
  return static_cast<int32_t>(min + static_cast<int64_t>(NextBits() % static_cast<uint64_t>(span)));
}

float Random::Range(float min, float max) {
  // A float holds each 24-bit integer exactly, and dividing by the largest lets the draw reach 1.
  constexpr float kLargest = (1 << 24) - 1;
  return std::lerp(min, max, static_cast<float>(NextBits() >> 40) / kLargest);
}

double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

// SplitMix64.
uint64_t Random::NextBits() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
  return bits ^ (bits >> 31);
}

Vec3 Random::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(point, point) <= 1) return point;
  }
}

}  // namespace vantor
