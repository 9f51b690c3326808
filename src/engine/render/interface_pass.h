#pragma once

#include "engine/core/math.h"
#include "engine/render/draw_counts.h"
#include "engine/render/gpu_buffer.h"
#include "engine/render/gpu_program.h"

namespace vantor {

class Batch2D;

// Draws a Batch2D over what the window holds.
class InterfacePass {
 public:
  InterfacePass();

  // The picture's place in the window is in pixels.
  void Draw(const Batch2D& batch, const Rect& picture, DrawCounts& counts);

 private:
  GpuProgram _plain;
  GpuProgram _textured;
  GpuBuffer _vertices{GL_ARRAY_BUFFER, GL_STREAM_DRAW};
  GpuBuffer _indices{GL_ELEMENT_ARRAY_BUFFER, GL_STREAM_DRAW};
};

}  // namespace vantor
