#pragma once

#include <memory>
#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/renderer.h"

namespace vantor {

class Mesh;

// Draws a mesh at its node. All in view that share a mesh and a material take one draw call.
// Where all of it lies `farFrom` metres or more in front of the camera, it draws its far mesh
// instead: a lighter one, or nothing if it has none.
class MeshRenderer : public Renderer {
 public:
  const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh);
  // Changes to it touch this renderer alone: the first call copies the shared mesh, if any.
  const std::shared_ptr<Mesh>& OwnMesh();
  const std::shared_ptr<Mesh>& FarMesh() const { return _farMesh; }
  void SetFarMesh(std::shared_ptr<Mesh> mesh) { _farMesh = std::move(mesh); }
  float FarFrom() const { return _farFrom; }
  void SetFarFrom(float metres) { _farFrom = metres; }

  // Empty, at the node, without a mesh.
  const Bounds& WorldBounds();

  void Submit(DrawList& list) override;
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<Mesh> _mesh;
  bool _ownsMesh = false;
  std::shared_ptr<Mesh> _farMesh;
  // 0 draws the mesh at every distance.
  float _farFrom = 0;

  Bounds _worldBounds;
  std::optional<uint32_t> _boundsPose;
};

// Readies the scenery under a node for batched drawing. The baker has merged it into chunks; this
// hands them to the graphics context now, so that none costs a frame as it comes into view.
void PrepareStaticBatches(Node& root);

}  // namespace vantor
