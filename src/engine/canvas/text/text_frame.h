#pragma once

#include "engine/core/math.h"

namespace vantor {

// The room that text is set in. Sizes are units of layout.
struct TextFrame {
  Vec2 size;
  // The text gets the largest font size between these at which it fits.
  float largest = 0;
  float smallest = 0;
  float lineSpacing = 1;
  bool wraps = true;

  bool operator==(const TextFrame&) const = default;
};

}  // namespace vantor
