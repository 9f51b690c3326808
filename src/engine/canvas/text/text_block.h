#pragma once

#include <string_view>
#include <vector>

#include "engine/canvas/text/font_library.h"
#include "engine/canvas/text/line_breaker.h"
#include "engine/canvas/text/rich_text.h"
#include "engine/canvas/text/text_frame.h"

namespace vantor {

// Text that has been shaped once and is broken into lines whenever its frame changes.
class TextBlock {
 public:
  // Distances are in ems of the label's font.
  struct Glyph {
    FaceChoice choice;
    TextStyle style;
    uint32_t index = 0;
    char32_t character = 0;
    // Where the character stands in Text().
    uint32_t at = 0;
    // Whether a line may begin with this glyph.
    LineBreak breakBefore = LineBreak::None;
    float advance = 0;
    Vec2 offset;
  };

  // Distances are in ems of the label's font, and the baseline is measured down from the top.
  struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float baseline = 0;
  };

  TextBlock(std::string_view text, const Font& font, float fontSize, FontLibrary& library,
            LineBreaker& breaker);

  // A word is broken only where the text would not fit at its smallest size otherwise.
  void Fit(const TextFrame& frame);

  // Without the tags.
  const std::u32string& Text() const { return _text; }
  const std::string& Language() const { return _language; }
  const std::vector<Glyph>& Glyphs() const { return _glyphs; }
  const std::vector<Line>& Lines() const { return _lines; }
  float FontSize() const { return _fontSize; }
  Vec2 Size() const { return _extent * _fontSize; }
  bool Overflows() const;
  bool LacksGlyph() const;
  // How often the text was broken into lines anew, for a frame that changed.
  int Refits() const { return _refits; }

 private:
  void Append(size_t at, std::u32string_view text, const TextStyle& style, FaceChoice choice,
              const std::vector<LineBreak>& breaks);
  void Break(float fontSize, LineBreak weakest);
  size_t FindLineEnd(size_t begin, float room, LineBreak weakest) const;
  void AddLine(size_t begin, size_t end);

  std::u32string _text;
  std::string _language;
  std::vector<Glyph> _glyphs;
  TextFrame _frame = {.largest = -1};
  float _fontSize = 0;
  std::vector<Line> _lines;
  Vec2 _extent;
  int _refits = 0;
};

}  // namespace vantor
