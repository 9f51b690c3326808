#include "engine/canvas/text/text_block.h"

#include <algorithm>
#include <optional>

namespace vantor {

namespace {

// In ems. The baseline's place centres capital letters in a line that is one em high.
constexpr float kAscent = 0.85f;
constexpr float kBoldWeight = 0.025f;

constexpr float kShrinkStep = 0.96f;
constexpr float kFitSlack = 0.5f;

bool IsBlank(char32_t c) { return c == U' ' || c == U'\n' || c == U'\u200B' || c == U'\u3000'; }

// Tabs and the like show as a space, and a carriage return as nothing.
std::u32string WithoutControls(std::u32string text) {
  std::erase(text, U'\r');
  std::replace_if(
      text.begin(), text.end(), [](char32_t c) { return c < U' ' && c != U'\n'; }, U' ');
  return text;
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const Font& font, float fontSize, FontLibrary& library,
                     LineBreaker& breaker)
    : _language(breaker.Language()) {
  const auto choose = [&](char32_t c) { return library.Choose(font, c == U'\n' ? U' ' : c); };

  std::vector<StyledRun> runs = ParseRichText(text, fontSize);
  for (StyledRun& run : runs) {
    run.text = WithoutControls(std::move(run.text));
    _text += run.text;
  }
  // Over the whole text, so that a tag inside a word does not part it.
  const std::vector<LineBreak> breaks = breaker.Find(_text);

  size_t at = 0;
  for (const StyledRun& run : runs) {
    const std::u32string& characters = run.text;
    for (size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
      const FaceChoice choice = choose(characters[end++]);
      while (end < characters.size() && choose(characters[end]) == choice) ++end;
      Append(at + begin, std::u32string_view(characters).substr(begin, end - begin), run.style,
             choice, breaks);
    }
    at += characters.size();
  }
}

void TextBlock::Fit(const TextFrame& frame) {
  if (frame == _frame) return;
  _frame = frame;
  ++_refits;
  const float smallest = std::max(frame.smallest, 1.0f);
  Break(frame.largest, LineBreak::BetweenWords);
  while (Overflows() && _fontSize > smallest) {
    Break(std::max(_fontSize * kShrinkStep, smallest), LineBreak::BetweenWords);
  }
  if (Overflows()) Break(_fontSize, LineBreak::InsideWord);
}

bool TextBlock::Overflows() const {
  const Vec2 excess = Size() - _frame.size;
  return !_glyphs.empty() && (excess.x > kFitSlack || excess.y > kFitSlack);
}

bool TextBlock::LacksGlyph() const {
  return std::ranges::any_of(
      _glyphs, [](const Glyph& glyph) { return glyph.index == 0 && glyph.character != U'\n'; });
}

void TextBlock::Append(size_t at, std::u32string_view text, const TextStyle& style,
                       FaceChoice choice, const std::vector<LineBreak>& breaks) {
  if (style.isBold) choice.embolden += kBoldWeight;
  std::optional<uint32_t> lastCluster;
  for (const ShapedGlyph& shaped : choice.face->Shape(text)) {
    const float advance = shaped.advance > 0 ? shaped.advance + choice.embolden : 0;
    const auto character = static_cast<uint32_t>(at + shaped.cluster);
    // A line begins only with the first glyph of a cluster.
    const LineBreak chance = shaped.cluster != lastCluster ? breaks[character] : LineBreak::None;
    lastCluster = shaped.cluster;
    _glyphs.push_back({choice, style, shaped.index, text[shaped.cluster], character, chance,
                       advance * style.scale, shaped.offset * style.scale});
  }
}

void TextBlock::Break(float fontSize, LineBreak weakest) {
  _fontSize = fontSize;
  _lines.clear();
  _extent = {};

  const float room = _frame.wraps ? (_frame.size.x + kFitSlack) / fontSize
                                  : std::numeric_limits<float>::infinity();
  for (size_t begin = 0; begin < _glyphs.size();) {
    const size_t end = FindLineEnd(begin, room, weakest);
    AddLine(std::exchange(begin, end), end);
  }
}

// Takes the last break of the strongest kind that keeps the line within the room. A word that is
// wider than the room is left whole, and so overflows, where `weakest` is a break between words.
size_t TextBlock::FindLineEnd(size_t begin, float room, LineBreak weakest) const {
  size_t best = 0;
  LineBreak bestBreak = LineBreak::None;
  float width = 0;
  for (size_t i = begin; i < _glyphs.size(); ++i) {
    const Glyph& glyph = _glyphs[i];
    if (glyph.character == U'\n') return i + 1;

    const LineBreak chance = glyph.breakBefore;
    if (i > begin && chance != LineBreak::None && chance >= std::max(weakest, bestBreak)) {
      best = i;
      bestBreak = chance;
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
