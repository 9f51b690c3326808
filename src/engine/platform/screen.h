#pragma once

#include <glm/vec2.hpp>

#include "engine/core/math.h"
#include "engine/core/system.h"

namespace vantor {

// The 9:16 picture that the game draws, letterboxed in a window of any size. All in pixels.
class Screen : public EngineOwned<Screen> {
 public:
  explicit Screen(glm::ivec2 windowSize) { SetWindowSize(windowSize); }

  Vec2 Size() const { return _picture.size; }
  Rect SafeArea() const { return {Vec2(0), _picture.size}; }

  glm::ivec2 WindowSize() const { return _windowSize; }
  void SetWindowSize(glm::ivec2 size);
  // Where the picture lies in the window, from the window's lower left corner.
  const Rect& Picture() const { return _picture; }
  // From a window position, whose origin is the upper left corner.
  Vec2 ToPicture(Vec2 windowPosition) const;

 private:
  glm::ivec2 _windowSize;
  Rect _picture;
};

}  // namespace vantor
