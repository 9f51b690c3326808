#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

namespace vantor {

class Texture;

// The colour is not premultiplied.
struct Vertex2D {
  Vec2 position;
  Vec2 uv;
  Pixel color = {255, 255, 255, 255};
};

// Collects flat triangles in the order they are to be drawn, in pixels of the picture from its
// lower left corner. Neighbours with the same texture and clip share a draw call. Collecting needs
// no graphics context.
class Batch2D {
 public:
  enum class Blend { Alpha, Additive };

  struct Run {
    std::shared_ptr<Texture> texture;
    std::optional<Rect> clip;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  // Nothing added from now on shows outside the rectangle.
  void SetClip(const std::optional<Rect>& clip) { _clip = clip; }
  const std::optional<Rect>& Clip() const { return _clip; }

  // Without a texture the colour is plain. Indices count from the first of these vertices, and
  // either winding shows.
  void AddTriangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex2D> vertices,
                    std::span<const uint16_t> indices, Blend blend = Blend::Alpha);
  // Four corners for each quad, in order around it.
  void AddQuads(const std::shared_ptr<Texture>& texture, std::span<const Vertex2D> corners,
                Blend blend = Blend::Alpha);
  // The whole texture, upright.
  void AddRect(const std::shared_ptr<Texture>& texture, const Rect& rect, Color tint = kWhite);

  void Clear();

  // What has been collected; here the colours are premultiplied.
  const std::vector<Vertex2D>& Vertices() const { return _vertices; }
  const std::vector<uint32_t>& Indices() const { return _indices; }
  const std::vector<Run>& Runs() const { return _runs; }
  bool Uses(const Texture& texture) const;

 private:
  // Gives the index of the first vertex.
  uint32_t Append(const std::shared_ptr<Texture>& texture, std::span<const Vertex2D> vertices,
                  size_t indexCount, Blend blend);

  std::optional<Rect> _clip;
  std::vector<Vertex2D> _vertices;
  std::vector<uint32_t> _indices;
  std::vector<Run> _runs;
};

}  // namespace vantor
