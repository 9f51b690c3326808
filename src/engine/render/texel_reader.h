#pragma once

#include "engine/render/gpu_buffer.h"
#include "engine/render/gpu_program.h"

namespace vantor {

class Texture;

// Reads the texel of a texture under each vertex, sampled just as drawing would sample it, so that
// a surface that shows a single texel to a triangle need not sample while it is drawn.
class TexelReader {
 public:
  // The vertices are SceneVertex. The texels become four floats each. Leaves transform feedback and
  // the program unbound.
  TexelReader();

  void Read(Texture& texture, GpuBuffer& vertices, size_t vertexCount, GpuBuffer& texels);

 private:
  GpuProgram _program;
};

}  // namespace vantor
