/*
 * Turns linear time into eased progress. One table holds the In curve of each family, and
 * ApplyEase picks a curve from the position of the value in the enumeration, then derives Out and
 * InOut by mirroring.
 */
#include "engine/animation/ease.h"

#include "engine/core/math.h"

namespace vantor {

namespace {

// Four parabolas that meet at 1: at t = 1/2.75 the first reaches 1, and the second gives 0.25 +
// 0.75.
float OutBounce(float t) {
  constexpr float kGravity = 7.5625f;
  const auto arc = [t](float middle, float top) {
    const float offset = t - middle / 2.75f;
    return kGravity * offset * offset + top;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The In form of each family, in the order of the enumeration. Out and InOut mirror it.
constexpr float (*kEaseIn[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * t - 10); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * kPi / 3); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}  // namespace

float ApplyEase(Ease ease, float t) {
  // Makes the ends exact, which the Expo formula is not: at 0 it gives 2^-10.
  if (t <= 0 || t >= 1 || ease == Ease::Linear) return Clamp01(t);
  // Also keeps the table index in range for values outside the enumeration.
  if (ease < Ease::InSine || ease > Ease::InOutBounce) ease = Ease::OutQuad;

  // OutCubic has index 7: 7 / 3 = 2 picks the cube, and remainder 1 picks Out, so 0.5 gives 1 -
  // 0.125 = 0.875.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto easeIn = kEaseIn[index / 3];
  if (index % 3 == 0) return easeIn(t);
  if (index % 3 == 1) return 1 - easeIn(1 - t);
  return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

}  // namespace vantor
