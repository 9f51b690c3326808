#pragma once

#include <glm/vec2.hpp>

#include "engine/render/gpu_object.h"

namespace vantor {

// A stand-in for the window that smooths the edges of what is drawn into it.
class MultisampleTarget {
 public:
  // The size must be the window's.
  void Bind(glm::ivec2 size, int samples);
  // Leaves the window bound.
  void ResolveToWindow();

 private:
  void Allocate();

  glm::ivec2 _size{0};
  int _samples = 0;
  GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
  GpuObject _color{GpuObject::Kind::Renderbuffer};
  GpuObject _depth{GpuObject::Kind::Renderbuffer};
};

}  // namespace vantor
