/*
 * Packs pictures of many sizes into one square texture, in rows called shelves, and remembers
 * where each went. Both Find methods look in their map first, and on a miss make the pixels,
 * reserve a place, upload them and store the patch. When no place is left, Reserve empties the
 * whole atlas and begins a new texture, so entries must be stored after it is called, not before.
 */
#include "engine/canvas/graphics/canvas_atlas.h"

#include <algorithm>

#include "engine/canvas/graphics/sprite.h"
#include "engine/render/texture.h"

namespace vantor {

namespace {

constexpr int kSide = 2048;
constexpr int kLargestEntry = kSide / 2;
constexpr int kShelfStep = 8;

// Repeats the edges one pixel outward, so that filtering there meets no neighbour.
Bitmap Framed(const Bitmap& bitmap) {
  const glm::ivec2 size = bitmap.size;
  Bitmap framed(size + 2);
  for (int y = -1; y <= size.y; ++y) {
    Pixel* row = &framed.At(0, y + 1);
    std::copy_n(&bitmap.At(0, std::clamp(y, 0, size.y - 1)), size.x, row + 1);
    row[0] = row[1];
    row[size.x + 1] = row[size.x];
  }
  return framed;
}

bool IsTooLarge(glm::ivec2 size) { return std::max(size.x, size.y) > kLargestEntry; }

}  // namespace

Patch CanvasAtlas::Find(const Sprite& sprite, int halvings) {
  // Taken before the loop below counts halvings down, so the key holds what was asked for.
  const std::pair key(sprite.Id(), halvings);
  if (const auto found = _sprites.find(key); found != _sprites.end()) return found->second;

  Bitmap bitmap = sprite.Pixels().Premultiplied();
  // Goes on past zero while the picture is too large: 3000 pixels wide with no halvings asked
  // becomes 1500, then 750.
  for (; halvings > 0 || IsTooLarge(bitmap.size); --halvings) bitmap = bitmap.Halved();
  const glm::ivec2 corner = Reserve(bitmap.size + 2);
  _texture->UpdatePremultiplied(corner, Framed(bitmap));
  return _sprites[key] = PatchAt(corner + 1, bitmap.size);
}

CanvasAtlas::Glyph CanvasAtlas::Find(const FontFace& face, const GlyphShape& shape) {
  const std::pair key(&face, shape);
  if (const auto found = _glyphs.find(key); found != _glyphs.end()) return found->second;

  const GlyphBitmap bitmap = face.Draw(shape);
  // An empty result is stored too, so that a glyph without pixels is not drawn again each time.
  if (bitmap.coverage.empty() || IsTooLarge(bitmap.size)) return _glyphs[key] = {};

  // The transparent pixel around it belongs to the glyph, and softens its edge when it is scaled.
  const glm::ivec2 size = bitmap.size + 2;
  const glm::ivec2 corner = Reserve(size);
  _texture->UpdateCoverage(corner + 1, bitmap.size, bitmap.coverage);
  Patch patch = PatchAt(corner, size);
  // Moves both corners inward to the centres of the outermost texels, so that filtering stays
  // within the entry. A 10 by 12 bitmap takes 12 by 14 texels and is shown 11 by 13 pixels large.
  const Vec2 halfTexel = Vec2(0.5f, -0.5f) / float{kSide};
  patch.uvMin += halfTexel;
  patch.uvMax -= halfTexel;
  return _glyphs[key] = {patch, {Vec2(bitmap.origin) - 0.5f, Vec2(size) - 1.0f}};
}

Patch CanvasAtlas::White() {
  if (_white) return *_white;
  const glm::ivec2 corner = Reserve({3, 3});
  // Only the middle texel is given out, so filtering around it finds nothing but white.
  _texture->Update(corner, Bitmap({3, 3}, Pixel::From(kWhite)));
  return _white.emplace(PatchAt(corner + 1, {1, 1}));
}

glm::ivec2 CanvasAtlas::Reserve(glm::ivec2 size) {
  // Also fails on the first call, when there is no texture yet. Older patches share ownership of
  // the old texture, which keeps it alive. An entry of at most 1024 pixels a side plus its frame
  // fits an empty texture, so the second try succeeds.
  if (const auto corner = TryReserve(size)) return *corner;
  *this = {};
  _texture = std::make_shared<Texture>(glm::ivec2(kSide));
  return TryReserve(size).value();
}

std::optional<glm::ivec2> CanvasAtlas::TryReserve(glm::ivec2 size) {
  if (!_texture) return std::nullopt;
  auto shelf = std::ranges::find_if(_shelves, [size](const Shelf& shelf) {
    // Keeps low entries off high shelves: one 20 high accepts shelves from 20 to 38.
    const bool isSnug = shelf.height >= size.y && shelf.height <= size.y * 3 / 2 + kShelfStep;
    return isSnug && shelf.next.x + size.x <= kSide;
  });

  if (shelf == _shelves.end()) {
    // New shelves go at the end, so the last one is the lowest and marks where free space begins.
    const int top = _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    if (top + height > kSide) return std::nullopt;
    shelf = _shelves.insert(shelf, {{0, top}, height});
  }
  return std::exchange(shelf->next, shelf->next + glm::ivec2(size.x, 0));
}

Patch CanvasAtlas::PatchAt(glm::ivec2 corner, glm::ivec2 size) const {
  // Rows count from the top, so the lower left corner has the larger v: a 512 by 256 entry at (0,
  // 0) runs from (0, 0.125) to (0.25, 0).
  return {_texture, Vec2(corner.x, corner.y + size.y) / float{kSide},
          Vec2(corner.x + size.x, corner.y) / float{kSide}};
}

}  // namespace vantor
