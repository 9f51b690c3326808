#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/canvas/text/font_face.h"

namespace vantor {

class Sprite;
class Texture;

// Where a picture lies in a texture.
struct Patch {
  std::shared_ptr<Texture> texture;
  // Of the picture's lower left and upper right corners.
  Vec2 uvMin{0, 1};
  Vec2 uvMax{1, 0};

  Vec2 UvAt(Vec2 fraction) const { return uvMin + (uvMax - uvMin) * fraction; }
};

// Gathers the sprites and glyphs in use on one texture, so that a whole window is a draw call or
// two. When that is full it starts another; patches given out earlier stay good.
class CanvasAtlas {
 public:
  struct Glyph {
    Patch patch;
    // In pixels, from the pen.
    Rect area;
  };

  // The sprite, halved that many times.
  Patch Find(const Sprite& sprite, int halvings);
  Glyph Find(const FontFace& face, const GlyphShape& shape);
  Patch White();

 private:
  struct Shelf {
    glm::ivec2 next;
    int height;
  };

  glm::ivec2 Reserve(glm::ivec2 size);
  std::optional<glm::ivec2> TryReserve(glm::ivec2 size);
  Patch PatchAt(glm::ivec2 corner, glm::ivec2 size) const;

  std::shared_ptr<Texture> _texture;
  std::vector<Shelf> _shelves;
  std::map<std::pair<uint32_t, int>, Patch> _sprites;
  std::map<std::pair<const FontFace*, GlyphShape>, Glyph> _glyphs;
  std::optional<Patch> _white;
};

}  // namespace vantor
