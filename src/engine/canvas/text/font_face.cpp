/*
 * Opens one font file twice over, in HarfBuzz for shaping and in FreeType for drawing. Shape turns
 * text into glyph indices with distances in ems, independent of any size. Draw takes such an index
 * with a pixel size and style, alters the outline, renders it and copies the coverage out,
 * widening the copy when an outline is asked for. Both libraries' objects live as long as the
 * FontFace.
 */
#include "engine/canvas/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

#include <algorithm>

namespace vantor {

namespace {

constexpr float kItalicSlant = 0.2f;

// FreeType counts in 64ths of a pixel, so 1.5 becomes 96.
FT_Pos ToFixed(float pixels) { return RoundToInt(pixels * 64); }

void Restyle(FT_Outline& outline, const GlyphShape& shape) {
  const FT_Pos embolden = ToFixed(shape.embolden);
  if (embolden > 0) FT_Outline_Embolden(&outline, embolden);
  // Emboldening grows a glyph upward only.
  FT_Outline_Translate(&outline, ToFixed(shape.shift), -embolden / 2);

  if (!shape.isItalic) return;
  // In 16.16 fixed point, where 0x10000 is 1. A point 10 pixels above the baseline moves 2 to the
  // right.
  const FT_Matrix slant = {0x10000, RoundToInt(kItalicSlant * 0x10000), 0, 0x10000};
  FT_Outline_Transform(&outline, &slant);
}

GlyphBitmap CopyBitmap(const FT_GlyphSlotRec& slot) {
  const glm::ivec2 size(slot.bitmap.width, slot.bitmap.rows);
  // FreeType gives the top edge above the baseline: a top of 12 with 15 rows puts the lower edge
  // at -3.
  GlyphBitmap bitmap = {size, {slot.bitmap_left, slot.bitmap_top - size.y}};
  for (int y = 0; y < size.y; ++y) {
    // Rows may be padded, so they are stepped by pitch but copied by width. The copy is needed
    // because the next glyph loaded reuses the slot.
    const uint8_t* row = slot.bitmap.buffer + y * slot.bitmap.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), row, row + size.x);
  }
  return bitmap;
}

// Stamps a disc on every covered pixel. Unlike a stroked contour, this leaves no pinholes where the
// outline closes over a letter's counter.
GlyphBitmap Widen(const GlyphBitmap& glyph, float radius) {
  const int reach = CeilToInt(radius);
  const int span = 2 * reach + 1;
  std::vector<int> disc(span * span);
  for (int i = 0; i < span * span; ++i) {
    // Each entry is 255 times the radius less the distance. For radius 2 that is 0 at distance 2
    // and -211 in the corner, so a full pixel leaves 255 and 44 there: a soft edge.
    disc[i] = RoundToInt(255 * (radius - std::hypot(i % span - reach, i / span - reach)));
  }

  GlyphBitmap wide = {glyph.size + 2 * reach, glyph.origin - reach};
  wide.coverage.resize(wide.size.x * wide.size.y);
  for (int i = 0; i < glyph.size.x * glyph.size.y; ++i) {
    const int coverage = glyph.coverage[i];
    if (coverage == 0) continue;
    for (int y = 0; y < span; ++y) {
      // The wide bitmap starts reach pixels further out, so a stamp begun at the source pixel's
      // own coordinates is centered on it.
      uint8_t* row = &wide.coverage[(i / glyph.size.x + y) * wide.size.x + i % glyph.size.x];
      const int* stamp = &disc[y * span];
      for (int x = 0; x < span; ++x) {
        const int value = stamp[x] + coverage;
        // Keeps the strongest stamp instead of a sum, so overlapping discs don't darken the soft
        // edge. Negative values lose to the initial 0.
        if (value > row[x]) row[x] = static_cast<uint8_t>(value < 255 ? value : 255);
      }
    }
  }
  return wide;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(FT_Library library, const std::string& file, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file.c_str(), index, &face) != 0) return nullptr;

  hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
  // The upper bits of a FreeType index select a named instance; HarfBuzz gets just the face's
  // number in the file.
  hb_face_t* tables = hb_face_create(blob, index & 0xFFFF);
  std::unique_ptr<FontFace> opened(new FontFace(face, hb_font_create(tables)));
  opened->_file = file;
  // HarfBuzz counts references: the font holds the face and the face holds the blob, so the local
  // ones can go.
  hb_face_destroy(tables);
  hb_blob_destroy(blob);
  // On the null path, opened still goes out of scope and closes both objects.
  return FT_IS_SCALABLE(face) ? std::move(opened) : nullptr;
}

FontFace::~FontFace() {
  hb_font_destroy(_shaper);
  FT_Done_Face(_face);
}

bool FontFace::Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view text) const {
  const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> owner(hb_buffer_create(),
                                                                   hb_buffer_destroy);
  hb_buffer_t* buffer = owner.get();
  const int length = static_cast<int>(text.size());
  hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), length, 0, length);
  hb_buffer_guess_segment_properties(buffer);
  if (hb_buffer_get_direction(buffer) != HB_DIRECTION_LTR) {
    // It is in visual order and joined already; its own script's rules would undo that.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_COMMON);
  }

  // Emboldened and outlined, ligatures would close up into blots.
  const hb_feature_t noLigatures = {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                    HB_FEATURE_GLOBAL_END};
  hb_shape(_shaper, buffer, &noLigatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
  // The shaper keeps HarfBuzz's default scale of font units, so an advance of 1024 in a face of
  // 2048 units is 0.5 em.
  const float em = _face->units_per_EM;
  std::vector<ShapedGlyph> glyphs;
  for (unsigned i = 0; i < count; ++i) {
    glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance / em,
                      Vec2(places[i].x_offset, places[i].y_offset) / em});
  }
  return glyphs;
}

// Though const, this changes the size and the single glyph slot of the FreeType face, so calls on
// one face must not overlap.
GlyphBitmap FontFace::Draw(const GlyphShape& shape) const {
  // At 72 dots per inch a point is a pixel; the width of 0 means the same as the height.
  if (FT_Set_Char_Size(_face, 0, ToFixed(shape.size), 72, 72) != 0) return {};
  // Restyle needs an outline, so embedded bitmaps are ruled out.
  if (FT_Load_Glyph(_face, shape.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
  Restyle(_face->glyph->outline, shape);
  if (FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

  const GlyphBitmap bitmap = CopyBitmap(*_face->glyph);
  // A blank glyph such as a space has no coverage and stays as it is.
  return shape.outline > 0 && !bitmap.coverage.empty() ? Widen(bitmap, shape.outline) : bitmap;
}

}  // namespace vantor
