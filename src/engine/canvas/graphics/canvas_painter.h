#pragma once

#include <span>
#include <vector>

#include "engine/canvas/canvas_item.h"
#include "engine/canvas/text/font_face.h"

namespace vantor {

class Sprite;
class Texture;

// Where a picture lies in a texture.
struct Patch {
  const Texture* texture = nullptr;
  Rect uv;
};

// Draws what is on the canvases. Places and sizes are in the space of the node being painted.
class CanvasPainter {
 public:
  void Paint(std::span<const CanvasItem> items);

  bool Sees(const Rect& area) const;
  Patch PatchOf(const Sprite* sprite, Vec2 shownSize);
  void DrawQuad(const Patch& patch, const Rect& area, const Rect& part, Color color);
  void DrawFan(const Patch& patch, const Rect& area, std::span<const Vec2> points, Color color);
  void DrawGlyph(const FontFace& face, GlyphShape shape, Vec2 pen, Color color);
};

}  // namespace vantor
