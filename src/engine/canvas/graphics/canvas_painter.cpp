#include "engine/canvas/graphics/canvas_painter.h"

#include "engine/canvas/graphics/sprite.h"
#include "engine/render/batch_2d.h"
#include "engine/scene/node.h"

namespace vantor {

namespace {

constexpr Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

// Filtering copes with about this many texels to a pixel before edges turn ragged.
constexpr float kMostTexelsToAPixel = 2.05f;
constexpr int kMostHalvings = 3;

// Keeps the number of ways in which one glyph is drawn small.
float RoundTo(float value, float step) { return RoundEven(value / step) * step; }

}  // namespace

CanvasPainter::CanvasPainter(const CanvasItem& item, CanvasAtlas& atlas, Batch2D& batch)
    : _item(item),
      _atlas(atlas),
      _batch(batch),
      _origin(item.node->WorldMatrix()[3]),
      _right(item.node->WorldMatrix()[0]),
      _up(item.node->WorldMatrix()[1]) {}

bool CanvasPainter::Sees(const Rect& area) const {
  const Vec2 reach = (glm::abs(_right * area.size.x) + glm::abs(_up * area.size.y)) * 0.5f;
  const Vec2 gap = glm::abs(ToPicture(area.Center()) - _item.clip.Center()) - reach;
  return gap.x < _item.clip.size.x / 2 && gap.y < _item.clip.size.y / 2;
}

Patch CanvasPainter::PatchOf(const Sprite* sprite, Vec2 shownSize) {
  if (!sprite) return _atlas.White();
  if (sprite->GetTexture()) return {sprite->GetTexture()};

  const Vec2 pixels = shownSize * Vec2(glm::length(_right), glm::length(_up));
  const Vec2 density = sprite->Size() / glm::max(pixels, 1.0f);
  const float excess = std::min(density.x, density.y) / kMostTexelsToAPixel;
  return _atlas.Find(*sprite, Clamp(CeilToInt(std::log2(excess)), 0, kMostHalvings));
}

void CanvasPainter::DrawQuad(const Patch& patch, const Rect& area, const Rect& part, Color color) {
  if (area.size.x <= 0 || area.size.y <= 0) return;
  Vertex2D corners[4];
  for (int i = 0; i < 4; ++i) {
    corners[i] = MakeVertex(area.position + area.size * kCorners[i],
                            patch.UvAt(part.position + part.size * kCorners[i]), color);
  }
  _batch.AddQuads(patch.texture, corners);
}

void CanvasPainter::DrawFan(const Patch& patch, const Rect& area, std::span<const Vec2> points,
                            Color color) {
  std::vector<Vertex2D> vertices;
  std::vector<uint16_t> indices;
  for (const Vec2& point : points) {
    const auto index = static_cast<uint16_t>(vertices.size());
    if (index >= 2) indices.insert(indices.end(), {0, static_cast<uint16_t>(index - 1), index});
    vertices.push_back(MakeVertex(area.position + area.size * point, patch.UvAt(point), color));
  }
  _batch.AddTriangles(patch.texture, vertices, indices);
}

// Glyphs are drawn for the canvas's scale. On a node that is neither scaled nor turned they lie
// exactly on the picture's pixels; otherwise they are stretched with it.
void CanvasPainter::DrawGlyph(const FontFace& face, GlyphShape shape, Vec2 pen, Color color) {
  const float scale = _item.scaleFactor;
  shape.size = RoundTo(shape.size * scale, 0.25f);
  shape.embolden = RoundTo(shape.embolden * scale, 0.125f);
  shape.outline = RoundTo(shape.outline * scale, 0.25f);

  if (_right == Vec2(scale, 0) && _up == Vec2(0, scale)) {
    // Rounded apart, so that the letters of a moving label keep their distances.
    const Vec2 origin = glm::round(_origin);
    const Vec2 offset(RoundTo(pen.x * scale, 0.5f), std::round(pen.y * scale));
    shape.shift = offset.x - std::floor(offset.x);
    pen = (origin + glm::floor(offset) - _origin) / scale;
  }

  const CanvasAtlas::Glyph glyph = _atlas.Find(face, shape);
  DrawQuad(glyph.patch, {pen + glyph.area.position / scale, glyph.area.size / scale},
           {Vec2(0), Vec2(1)}, color);
}

Vertex2D CanvasPainter::MakeVertex(Vec2 point, Vec2 uv, Color color) const {
  return {ToPicture(point), uv, Pixel::From(color * _item.tint)};
}

}  // namespace vantor
