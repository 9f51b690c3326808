/*
 * Repaints meshes by copying one of their stored coordinate sets into set 0. The list of paintable
 * meshes is built on first use and then kept.
 */
#include "road/vehicles/parts/renderers.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "foundations/extensions/rich_text.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Renderers);

RendererWithColor::RendererWithColor(std::shared_ptr<Mesh> mesh) : _mesh(std::move(mesh)) {
  // Copies all sets up front, because painting overwrites set 0 and the original look would
  // otherwise be lost.
  for (int set = 0; set < Mesh::kUvSetCount; ++set) _colors.push_back(_mesh->Uvs(set));
}

void RendererWithColor::SetColor(int uvIndex) {
  // Paints count from 1 and the sets from 0, so paint 2 reads set 1; an empty set counts as a
  // missing paint.
  if (uvIndex < 1 || uvIndex > std::ssize(_colors) || _colors[uvIndex - 1].empty()) {
    throw KeyNotFoundError("The mesh has no paint " + std::to_string(uvIndex));
  }
  _mesh->SetUvs(0, _colors[uvIndex - 1]);
}

std::vector<RendererWithColor>& Renderers::ColoredRenderers() {
  if (_coloredRenderers.empty()) FillRenderers();
  return _coloredRenderers;
}

void Renderers::SetColor(int uvIndex) {
  if (ColoredRenderers().empty()) {
    Log::Error(ExtensionMethods::Color("### ColoredRenderers is empty", LogColor::kRed));
  }
  // Relies on the call above having filled the list.
  for (RendererWithColor& renderer : _coloredRenderers) renderer.SetColor(uvIndex);
}

void Renderers::Describe(Fields& fields) { fields("renderers", _renderers); }

void Renderers::FillRenderers() {
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    // Painting changes the mesh itself, hence the renderer's own mesh and not the shared one.
    if (renderer->SharedMesh()) _coloredRenderers.emplace_back(renderer->OwnMesh());
  }
}

}  // namespace vantor
