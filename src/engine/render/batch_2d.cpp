/*
 * Gathers triangles, quads and rectangles into one vertex list, one index list and the runs that
 * become draw calls. AddRect goes through AddQuads, which like AddTriangles calls Append for the
 * vertices and the run, then adds the indices. Append must come first, since a new run starts at
 * the current end of the index list.
 */
#include "engine/render/batch_2d.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/render/quad.h"

namespace vantor {

void Batch2D::AddTriangles(const std::shared_ptr<Texture>& texture,
                           std::span<const Vertex2D> vertices, std::span<const uint16_t> indices,
                           Blend blend) {
  if (indices.empty()) return;
  // Tested before Append, so a rejected call leaves the batch unchanged. The maximum needs at
  // least one index, which the return above ensures.
  if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
    throw ArgumentError("The indices are not triangles of these vertices");
  }
  const uint32_t first = Append(texture, vertices, indices.size(), blend);
  for (uint16_t index : indices) _indices.push_back(first + index);
}

void Batch2D::AddQuads(const std::shared_ptr<Texture>& texture, std::span<const Vertex2D> corners,
                       Blend blend) {
  if (corners.size() < 4) return;
  const uint32_t first = Append(texture, corners, corners.size() / 4 * 6, blend);
  AppendQuadIndices(_indices, first, corners.size());
}

void Batch2D::AddRect(const std::shared_ptr<Texture>& texture, const Rect& rect, Color tint) {
  const Pixel color = Pixel::From(tint);
  const Vec2 min = rect.position;
  const Vec2 max = rect.Max();
  // Positions count upwards but v counts downwards, so the lower corners take v 1.
  const Vertex2D corners[] = {{min, {0, 1}, color},
                              {{max.x, min.y}, {1, 1}, color},
                              {max, {1, 0}, color},
                              {{min.x, max.y}, {0, 0}, color}};
  AddQuads(texture, corners);
}

void Batch2D::Clear() {
  _clip.reset();
  _vertices.clear();
  _indices.clear();
  _runs.clear();
}

bool Batch2D::Uses(const Texture& texture) const {
  return std::ranges::any_of(_runs, [&](const Run& run) { return run.texture.get() == &texture; });
}

uint32_t Batch2D::Append(const std::shared_ptr<Texture>& texture,
                         std::span<const Vertex2D> vertices, size_t indexCount, Blend blend) {
  // Only the last run is compared, which keeps the drawing order: textures A, B, A make three
  // runs. The blend needs no run of its own, since it is carried by the vertex alpha.
  if (_runs.empty() || _runs.back().texture != texture || _runs.back().clip != _clip) {
    _runs.push_back({texture, _clip, _indices.size()});
  }
  _runs.back().indexCount += indexCount;

  const auto first = static_cast<uint32_t>(_vertices.size());
  for (Vertex2D vertex : vertices) {
    vertex.color = vertex.color.Premultiplied();
    // A premultiplied colour that covers nothing is simply added.
    if (blend == Blend::Additive) vertex.color.a = 0;
    _vertices.push_back(vertex);
  }
  return first;
}

}  // namespace vantor
