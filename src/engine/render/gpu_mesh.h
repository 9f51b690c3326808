#pragma once

#include <cstdint>

#include "engine/render/gpu_buffer.h"

namespace vantor {

class Mesh;
class TexelReader;
class Texture;

// A mesh as the graphics context holds it.
class GpuMesh {
 public:
  explicit GpuMesh(const Mesh& mesh);

  // False once its context has gone.
  bool IsUsable() const { return _vertices.IsMade(); }
  // Whether each triangle shows a single point of the texture, as with a palette.
  bool HasFlatColors() const { return _hasFlatColors; }

  void Bind();
  // For a mesh with flat colours, the texel of the texture that each vertex shows, read again only
  // once the texture has changed. Else null.
  GpuBuffer* TexelsOf(Texture& texture, TexelReader& reader);

 private:
  GpuBuffer _vertices{GL_ARRAY_BUFFER, GL_STATIC_DRAW};
  GpuBuffer _indices{GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW};
  bool _hasFlatColors;

  size_t _vertexCount;

  GpuBuffer _texels{GL_ARRAY_BUFFER, GL_STATIC_DRAW};
  // Of the texture that they were read from.
  uint64_t _texelsVersion = 0;
};

}  // namespace vantor
