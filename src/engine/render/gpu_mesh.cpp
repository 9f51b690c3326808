/*
 * Uploads a mesh's vertices and indices on construction, and notes whether each triangle uses a
 * single texture coordinate. For such meshes TexelsOf keeps the texels that the vertices show and
 * reads them again when the texture's version differs.
 */
#include "engine/render/gpu_mesh.h"

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/texel_reader.h"
#include "engine/render/texture.h"

namespace vantor {

namespace {

// A mesh without coordinates counts as flat, because the constructor gives all its vertices (0,
// 0). The indices must come in whole triples, as the loop reads two beyond each start.
bool HasOneUvToATriangle(const Mesh& mesh) {
  const auto& uvs = mesh.Uvs(0);
  const auto& indices = mesh.Indices();
  if (uvs.empty()) return true;
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec2 first = uvs[indices[i]];
    if (uvs[indices[i + 1]] != first || uvs[indices[i + 2]] != first) return false;
  }
  return true;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh)
    : _hasFlatColors(HasOneUvToATriangle(mesh)), _vertexCount(mesh.Positions().size()) {
  const auto& uvs = mesh.Uvs(0);
  std::vector<SceneVertex> vertices(mesh.Positions().size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    vertices[i] = {mesh.Positions()[i], mesh.Normals()[i], uvs.empty() ? Vec2(0) : uvs[i]};
  }
  _vertices.Fill(vertices);
  _indices.Fill(mesh.Indices());
}

void GpuMesh::Bind() {
  _vertices.Bind();
  _indices.Bind();
}

GpuBuffer* GpuMesh::TexelsOf(Texture& texture, TexelReader& reader) {
  if (!_hasFlatColors) return nullptr;
  if (_texelsVersion != texture.Version()) {
    reader.Read(texture, _vertices, _vertexCount, _texels);
    // Noted only after the read, so a read that throws is tried again next time.
    _texelsVersion = texture.Version();
  }
  return &_texels;
}

}  // namespace vantor
