#pragma once

#include <span>

#include "engine/canvas/canvas_item.h"
#include "engine/canvas/graphics/canvas_atlas.h"

namespace vantor {

class Batch2D;
struct Vertex2D;

// Draws one item of a canvas. Places and sizes are in the space of its node.
class CanvasPainter {
 public:
  CanvasPainter(const CanvasItem& item, CanvasAtlas& atlas, Batch2D& batch);

  // False for an area that is clipped away entirely.
  bool Sees(const Rect& area) const;

  // The sprite in enough detail to be shown at that size; plain white without one.
  Patch PatchOf(const Sprite* sprite, Vec2 shownSize);

  // The part and the points are fractions of the patch, from its lower left corner.
  void DrawQuad(const Patch& patch, const Rect& area, const Rect& part, Color color);
  void DrawFan(const Patch& patch, const Rect& area, std::span<const Vec2> points, Color color);
  void DrawGlyph(const FontFace& face, GlyphShape shape, Vec2 pen, Color color);

 private:
  Vec2 ToPicture(Vec2 point) const { return _origin + _right * point.x + _up * point.y; }
  Vertex2D MakeVertex(Vec2 point, Vec2 uv, Color color) const;

  const CanvasItem& _item;
  CanvasAtlas& _atlas;
  Batch2D& _batch;
  Vec2 _origin;
  Vec2 _right;
  Vec2 _up;
};

}  // namespace vantor
