#include "support/road/outlook.h"

#include <numbers>

namespace vantor {

namespace {

Vec2 Turned(Vec2 direction, float radians) {
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {direction.x * cos - direction.y * sin, direction.x * sin + direction.y * cos};
}

}  // namespace

Footprint Outlook::Traffic::After(float seconds) const {
  if (track) return track->At(distance + speed * seconds, now.halfLength, now.halfWidth);
  if (turnRate == 0)
    return {now.center + velocity * seconds, now.heading, now.halfLength, now.halfWidth};
  // Along the arc of a steady turn, and straight on once it has turned a right angle.
  const float turning = std::min(seconds, std::numbers::pi_v<float> / 2 / std::abs(turnRate));
  const float turned = turnRate * turning;
  const Vec2 chord = (Turned(velocity, turned) - velocity) / turnRate;
  const Vec2 after = Turned(velocity, turned) * (seconds - turning);
  return {now.center + Vec2(chord.y, -chord.x) + after, Turned(now.heading, turned), now.halfLength,
          now.halfWidth};
}

}  // namespace vantor
