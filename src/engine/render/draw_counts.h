#pragma once

#include <cstddef>

namespace vantor {

// What drawing has cost.
struct DrawCounts {
  void AddCall(size_t indexCount) {
    ++drawCalls;
    triangles += static_cast<int>(indexCount / 3);
  }

  int drawCalls = 0;
  int triangles = 0;
  // Scene shaders compiled at their first draw, which the warm-up is there to spare a frame.
  int programsCompiled = 0;
};

}  // namespace vantor
