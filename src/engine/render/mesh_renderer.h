#pragma once

#include <memory>
#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/renderer.h"

namespace vantor {

class Mesh;

// Draws a mesh at its node. All in view that share a mesh and a material take one draw call.
class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // Changes to it touch this renderer alone: the first call copies the shared mesh, if any.
  const std::shared_ptr<Mesh>& OwnMesh();

  // Empty, at the node, without a mesh.
  const Bounds& WorldBounds();

  void Submit(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<Mesh> _mesh;
  bool _ownsMesh = false;

  Bounds _worldBounds;
  std::optional<uint32_t> _boundsPose;
};

// Readies the scenery under a node for batched drawing. The baker has merged it into chunks; this
// hands them to the graphics context now, so that none costs a frame as it comes into view.
void PrepareStaticBatches(Node& root);

}  // namespace vantor
