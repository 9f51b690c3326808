#pragma once

#include "engine/core/math.h"

namespace vantor {

// Blends the short way round with t clamped to 0..1. Cheaper than Slerp, but over a wide angle it
// turns faster in the middle than at the ends.
inline Quat NormalizedLerp(Quat from, Quat to, float t) {
  if (glm::dot(from, to) < 0) to = -to;
  t = Clamp01(t);
  return glm::normalize(from * (1 - t) + to * t);
}

}  // namespace vantor
