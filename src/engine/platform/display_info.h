#pragma once

#include <glm/vec2.hpp>

namespace vantor {

// The monitor, as opposed to the game's window on it.
struct DisplayInfo {
  // Without a monitor, it is as large as the window.
  static DisplayInfo Detect();

  glm::ivec2 size;
  float dotsPerInch = 96;
};

}  // namespace vantor
