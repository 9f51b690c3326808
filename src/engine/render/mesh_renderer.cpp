/*
 * Picks the mesh that a renderer hands to the draw list and caches its bounds in the world. The
 * cache is keyed by the node's pose version. Culling and distance both go by the near mesh's
 * bounds, even when the far mesh is drawn.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/content.h"
#include "engine/platform/game_window.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(MeshRenderer);

void MeshRenderer::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
  _mesh = std::move(mesh);
  _ownsMesh = false;
  // A new mesh changes the bounds although the pose stays the same.
  _boundsPose.reset();
}

const std::shared_ptr<Mesh>& MeshRenderer::OwnMesh() {
  if (!_ownsMesh && _mesh) _mesh = _mesh->Clone();
  _ownsMesh = true;
  return _mesh;
}

const Bounds& MeshRenderer::WorldBounds() {
  const uint32_t pose = GetNode().PoseVersion();
  if (_boundsPose != pose) {
    _worldBounds = (_mesh ? _mesh->Bounds() : Bounds()).Transformed(GetNode().WorldMatrix());
    _boundsPose = pose;
  }
  return _worldBounds;
}

void MeshRenderer::Submit(DrawList& list) {
  if (!_mesh || !list.Sees(WorldBounds())) return;
  // WorldBounds has just refreshed _worldBounds. With a far distance of 40, a nearest depth of 39
  // still draws the near mesh.
  const bool isFar = _farFrom > 0 && list.NearestDepth(_worldBounds) >= _farFrom;
  Mesh* mesh = isFar ? _farMesh.get() : _mesh.get();
  if (mesh) list.AddMesh(*SharedMaterial(), *mesh, GetNode().WorldMatrix(), _worldBounds.center);
}

void MeshRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("mesh", _mesh);
  fields("farMesh", _farMesh);
  fields("farFrom", _farFrom);
}

void PrepareStaticBatches(Node& root) {
  // Without a window there is no graphics context to upload to.
  if (!GameWindow::Exists()) return;
  for (const auto& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    if (renderer->SharedMesh()) renderer->SharedMesh()->Uploaded();
    if (renderer->FarMesh()) renderer->FarMesh()->Uploaded();
  }
}

}  // namespace vantor
