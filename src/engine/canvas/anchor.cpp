/*
 * Computes spans from the enumerator's index, so the order of Anchor is part of the logic.
 */
#include "engine/canvas/anchor.h"

namespace vantor {

Rect AnchorSpan(Anchor anchor) {
  const int index = static_cast<int>(anchor);
  const auto stepsFrom = [index](Anchor first) { return 0.5f * (index - static_cast<int>(first)); };

  // Right is 5: 5 % 3 = 2 and 5 / 3 = 1 give (1, 0.5).
  if (anchor < Anchor::Stretch) return {0.5f * Vec2(index % 3, index / 3), {0, 0}};
  if (anchor == Anchor::Stretch) return {{0, 0}, {1, 1}};
  if (anchor < Anchor::StretchLeft) return {{0, stepsFrom(Anchor::StretchBottom)}, {1, 0}};
  return {{stepsFrom(Anchor::StretchLeft), 0}, {0, 1}};
}

}  // namespace vantor
