#include "engine/canvas/graphics/canvas_painter.h"

namespace vantor {

void CanvasPainter::Paint(std::span<const CanvasItem>) {}
bool CanvasPainter::Sees(const Rect&) const { return false; }
Patch CanvasPainter::PatchOf(const Sprite*, Vec2) { return {}; }
void CanvasPainter::DrawQuad(const Patch&, const Rect&, const Rect&, Color) {}
void CanvasPainter::DrawFan(const Patch&, const Rect&, std::span<const Vec2>, Color) {}
void CanvasPainter::DrawGlyph(const FontFace&, GlyphShape, Vec2, Color) {}

}  // namespace vantor
