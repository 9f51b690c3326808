/*
 * Fits the largest 9:16 picture into the window, centred, and turns window positions into picture
 * positions.
 */
#include "engine/platform/screen.h"

#include <algorithm>

namespace vantor {

void Screen::SetWindowSize(glm::ivec2 size) {
  constexpr Vec2 kShape{9, 16};
  _windowSize = glm::max(size, glm::ivec2(1));
  const Vec2 window(_windowSize);
  const float scale = std::min(window.x / kShape.x, window.y / kShape.y);
  // A 1280 by 720 window gives scale 45, a 405 by 720 picture and position 437, 0.
  _picture.size = glm::max(glm::round(kShape * scale), Vec2(1));
  _picture.position = glm::floor((window - _picture.size) * 0.5f);
}

Vec2 Screen::ToPicture(Vec2 windowPosition) const {
  const Vec2 fromBottom(windowPosition.x, static_cast<float>(_windowSize.y) - windowPosition.y);
  return fromBottom - _picture.position;
}

}  // namespace vantor
