#pragma once

#include "engine/render/gpu_buffer.h"

namespace vantor {

class Mesh;

// A mesh as the graphics context holds it.
class GpuMesh {
 public:
  explicit GpuMesh(const Mesh& mesh);

  // False once its context has gone.
  bool IsUsable() const { return _vertices.IsMade(); }
  // Whether each triangle shows a single point of the texture, as with a palette.
  bool HasFlatColors() const { return _hasFlatColors; }

  void Bind();

 private:
  GpuBuffer _vertices{GL_ARRAY_BUFFER, GL_STATIC_DRAW};
  GpuBuffer _indices{GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW};
  bool _hasFlatColors;
};

}  // namespace vantor
