#include "engine/canvas/text/text_block.h"

#include <algorithm>

namespace vantor {

namespace {

// In ems. The baseline's place centres capital letters in a line that is one em high.
constexpr float kAscent = 0.85f;
constexpr float kBoldWeight = 0.025f;

constexpr float kShrinkStep = 0.96f;
constexpr float kFitSlack = 0.5f;

enum class BreakChance { None, LastResort, Good };

bool IsBlank(char32_t c) { return c == U' ' || c == U'\n' || c == U'\u200B' || c == U'\u3000'; }

bool IsIdeographic(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

bool IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

BreakChance ChanceBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst =
      U"、。，．！？：；）」』】ー・々ゃゅょっャュョッ.,!?:;)";
  constexpr std::u32string_view kNeverLast = U"（「『【(เแโใไ";

  if (IsBlank(after)) return BreakChance::None;
  if (IsBlank(before)) return BreakChance::Good;
  if (kNeverFirst.find(after) != kNeverFirst.npos) return BreakChance::None;
  if (kNeverLast.find(before) != kNeverLast.npos) return BreakChance::None;
  if (IsIdeographic(before) || IsIdeographic(after)) return BreakChance::Good;

  // Thai marks no word's end, so without a space it breaks ahead of a consonant or a leading vowel.
  const bool beginsSyllable = after <= U'ฮ' || (after >= U'เ' && after <= U'ไ');
  return IsThai(after) && beginsSyllable ? BreakChance::LastResort : BreakChance::None;
}

// Tabs and the like show as a space, and a carriage return as nothing.
std::u32string WithoutControls(std::u32string text) {
  std::erase(text, U'\r');
  std::replace_if(
      text.begin(), text.end(), [](char32_t c) { return c < U' ' && c != U'\n'; }, U' ');
  return text;
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const Font& font, float fontSize,
                     FontLibrary& library) {
  const auto choose = [&](char32_t c) { return library.Choose(font, c == U'\n' ? U' ' : c); };

  for (const StyledRun& run : ParseRichText(text, fontSize)) {
    const std::u32string characters = WithoutControls(run.text);
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
      const FaceChoice choice = choose(characters[end++]);
      while (end < characters.size() && choose(characters[end]) == choice) ++end;
      Append(std::u32string_view(characters).substr(begin, end - begin), run.style, choice);
    }
  }
}

void TextBlock::Fit(const TextFrame& frame) {
  if (frame == _frame) return;
  _frame = frame;
  const float smallest = std::max(frame.smallest, 1.0f);
  Break(frame.largest);
  while (Overflows() && _fontSize > smallest) Break(std::max(_fontSize * kShrinkStep, smallest));
}

bool TextBlock::Overflows() const {
  const Vec2 excess = Size() - _frame.size;
  return !_glyphs.empty() && (excess.x > kFitSlack || excess.y > kFitSlack);
}

bool TextBlock::LacksGlyph() const {
  return std::ranges::any_of(
      _glyphs, [](const Glyph& glyph) { return glyph.index == 0 && glyph.character != U'\n'; });
}

void TextBlock::Append(std::u32string_view text, const TextStyle& style, FaceChoice choice) {
  if (style.isBold) choice.embolden += kBoldWeight;
  for (const ShapedGlyph& shaped : choice.face->Shape(text)) {
    const float advance = shaped.advance > 0 ? shaped.advance + choice.embolden : 0;
    _glyphs.push_back({choice, style, shaped.index, text[shaped.cluster], advance * style.scale,
                       shaped.offset * style.scale});
  }
}

void TextBlock::Break(float fontSize) {
  _fontSize = fontSize;
  _lines.clear();
  _extent = {};

  const float room = _frame.wraps ? (_frame.size.x + kFitSlack) / fontSize
                                  : std::numeric_limits<float>::infinity();
  for (size_t begin = 0; begin < _glyphs.size();) {
    const size_t end = FindLineEnd(begin, room);
    AddLine(std::exchange(begin, end), end);
  }
}

// A word that is wider than the room is left whole, and so overflows.
size_t TextBlock::FindLineEnd(size_t begin, float room) const {
  size_t best = 0;
  BreakChance bestChance = BreakChance::None;
  float width = 0;
  for (size_t i = begin; i < _glyphs.size(); ++i) {
    const Glyph& glyph = _glyphs[i];
    if (glyph.character == U'\n') return i + 1;

    const BreakChance chance = i > begin && glyph.advance > 0
                                   ? ChanceBetween(_glyphs[i - 1].character, glyph.character)
                                   : BreakChance::None;
    if (chance != BreakChance::None && chance >= bestChance) {
      best = i;
      bestChance = chance;
    }
    width += glyph.advance;
    if (width > room && best > 0 && !IsBlank(glyph.character)) return best;
  }
  return _glyphs.size();
}

void TextBlock::AddLine(size_t begin, size_t end) {
  float height = 0;
  for (size_t i = begin; i < end; ++i) height = std::max(height, _glyphs[i].style.scale);
  while (end > begin && IsBlank(_glyphs[end - 1].character)) --end;

  Line line = {begin, end};
  for (size_t i = begin; i < end; ++i) line.width += _glyphs[i].advance;
  const float top = _lines.empty() ? 0 : _extent.y + (_frame.lineSpacing - 1) * height;
  line.baseline = top + kAscent * height;

  _extent = {std::max(_extent.x, line.width), top + height};
  _lines.push_back(line);
}

}  // namespace vantor
