#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace vantor {

// Distances are in ems.
struct ShapedGlyph {
  // 0 stands for a character that the face lacks.
  uint32_t index;
  // Where in the shaped text its first character is.
  uint32_t cluster;
  float advance;
  Vec2 offset;
};

// One way to draw one glyph. Distances are in pixels.
struct GlyphShape {
  uint32_t index = 0;
  float size = 0;
  float embolden = 0;
  float outline = 0;
  // To the right, by less than a pixel.
  float shift = 0;
  bool isItalic = false;

  auto operator<=>(const GlyphShape&) const = default;
};

// How much of each pixel a glyph covers, with the top row first.
struct GlyphBitmap {
  glm::ivec2 size;
  // From the pen to the lower left corner.
  glm::ivec2 origin;
  std::vector<uint8_t> coverage;
};

// One font file, opened for shaping and for drawing.
class FontFace {
 public:
  // Null when the file holds no scalable font.
  static std::unique_ptr<FontFace> Open(FT_LibraryRec_* library, const std::string& file,
                                        int index);
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  const std::string& File() const { return _file; }
  bool Has(char32_t character) const;
  // Always from left to right.
  std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
  GlyphBitmap Draw(const GlyphShape& shape) const;

 private:
  FontFace(FT_FaceRec_* face, hb_font_t* shaper) : _face(face), _shaper(shaper) {}

  FT_FaceRec_* _face;
  hb_font_t* _shaper;
  std::string _file;
};

}  // namespace vantor
