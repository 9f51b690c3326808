/*
 * Lays out and paints a string through one TextBlock that is made when first needed. ShapedBlock
 * makes it, and makes it again when the line breaker's language has changed; Block then fits it to
 * the frame that the rectangle and the settings give. Measuring, arranging and painting go through
 * Block, so they follow the rectangle as it is at the call. The setters for text, font and font
 * size drop the block, while settings that only enter the frame take effect at the next fit.
 */
#include "engine/canvas/text/label.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/graphics/canvas_painter.h"
#include "engine/canvas/text/line_breaker.h"
#include "engine/canvas/text/text_block.h"
#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Label);

namespace {

// A part of the largest size, for a label that names no smallest.
constexpr float kDefaultShrink = 0.6f;
// Stands for the room along an axis where the rectangle follows the text and so must not limit it.
constexpr float kUnbounded = 1e6f;

// Calls `visit` with each glyph and the place of its pen.
template <class Visit>
void ForEachGlyph(const TextBlock& block, const Rect& area, Vec2 alignment, Visit visit) {
  const float em = block.FontSize();
  // Y points up and alignment 0 is the bottom. Text 20 high in an area 100 high gets its top at
  // 20, 60 or 100 above the area's bottom for alignments 0, 0.5 and 1.
  const float top = area.position.y + Lerp(block.Size().y, area.size.y, alignment.y);
  for (const TextBlock::Line& line : block.Lines()) {
    // Each line is placed by its own width, which is in ems until multiplied. A line wider than
    // the area leaves negative room and, when centred, sticks out equally on both sides.
    Vec2 pen(area.position.x + (area.size.x - line.width * em) * alignment.x,
             top - line.baseline * em);
    for (size_t i = line.begin; i < line.end; ++i) {
      const TextBlock::Glyph& glyph = block.Glyphs()[i];
      visit(glyph, pen + glyph.offset * em);
      pen.x += glyph.advance * em;
    }
  }
}

}  // namespace

Label::Label() : Graphic(false) {}

Label::~Label() = default;

void Label::SetText(std::string text) {
  // Setting the same text again keeps the shaped block, so a caller may do it every frame.
  if (text == _text) return;
  _text = std::move(text);
  _block.reset();
}

void Label::SetFont(std::shared_ptr<Font> font) {
  _font = std::move(font);
  _block.reset();
}

void Label::SetFontSize(float size) {
  _size = size;
  // Shaping depends on the font size too, since a tag's size is stored relative to it: <size=24>
  // is a scale of 0.5 at size 48.
  _block.reset();
}

void Label::SetOutline(float width, Color color) {
  _outlineWidth = width;
  _outlineColor = color;
}

float Label::ShownFontSize() const { return Block().FontSize(); }

float Label::UnlimitedFontSize() const {
  // Must come before the look at `_unlimited`, which it clears when it makes a new block.
  TextBlock& block = ShapedBlock();
  const TextFrame frame = Frame(std::nullopt);
  if (!_unlimited || _unlimited->first != frame) {
    // This leaves the block fitted without the limit. Whoever needs the shown state must go
    // through Block(), which fits it again if the limit changes the frame.
    block.Fit(frame);
    _unlimited.emplace(frame, block.FontSize());
  }
  return _unlimited->second;
}

int Label::Refits() const { return ShapedBlock().Refits(); }

Vec2 Label::TextSize() const { return Block().Size(); }

int Label::LineCount() const { return static_cast<int>(Block().Lines().size()); }

std::vector<std::u32string> Label::Lines() const {
  const TextBlock& block = Block();
  // Turns a line's first glyph into a place in the text, with the text's end for the line after
  // the last. Neighbouring slices therefore meet, and blanks that do not count in a line's width
  // stay in its string.
  const auto startOf = [&](size_t line) -> size_t {
    return line < block.Lines().size() ? block.Glyphs()[block.Lines()[line].begin].at
                                       : block.Text().size();
  };
  std::vector<std::u32string> lines;
  for (size_t i = 0; i < block.Lines().size(); ++i) {
    lines.push_back(block.Text().substr(startOf(i), startOf(i + 1) - startOf(i)));
  }
  return lines;
}

bool Label::Overflows() const { return Block().Overflows(); }

bool Label::LacksGlyph() const { return Block().LacksGlyph(); }

void Label::Arrange() {
  if (!_fitsWidth && !_fitsHeight) return;
  const Vec2 size = GetRect().Size();
  // Both measurements are taken before the size changes. With only the height fitted, the text
  // wraps at the present width and the height follows from that.
  GetRect().SetSize({_fitsWidth ? TextSize().x : size.x, _fitsHeight ? TextSize().y : size.y});
}

void Label::Paint(CanvasPainter& painter) {
  if (Alpha() <= 0 || _text.empty()) return;
  const TextBlock& block = Block();
  const Rect area = GetRect().LocalRect();
  // Outline and shadow shrink with the text, or they would swallow it.
  const float shrink = block.FontSize() / LargestSize();

  // Paints the whole text once. With no `ink`, each glyph takes the colour of its tag or else that
  // of the label.
  const auto paintLayer = [&](float outline, float drop, std::optional<Color> ink) {
    ForEachGlyph(block, area, AnchorPoint(_alignment), [&](const auto& glyph, Vec2 pen) {
      const float size = block.FontSize() * glyph.style.scale;
      // The label's own colour comes in opaque, so its fade is Alpha() alone, while a tag's colour
      // keeps its alpha and is multiplied by it.
      const Color color = ink ? *ink : glyph.style.color.value_or(GetColor().WithAlpha(1));
      const GlyphShape shape = {.index = glyph.index,
                                .size = size,
                                .embolden = glyph.choice.embolden * size,
                                .outline = outline,
                                .isItalic = glyph.style.isItalic};
      painter.DrawGlyph(*glyph.choice.face, shape, pen - Vec2(0, drop),
                        color.WithAlpha(color.a * Alpha()));
    });
  };
  // Layers are painted from back to front, as each covers the last. With a largest size of 48
  // shown at 24, a shadow of 4 hangs 2 below the text.
  if (_shadow != 0) paintLayer(_outlineWidth * shrink, _shadow * shrink, _outlineColor);
  if (_outlineWidth > 0) paintLayer(_outlineWidth * shrink, 0, _outlineColor);
  paintLayer(0, 0, std::nullopt);
}

void Label::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("text", _text);
  fields("font", _font);
  fields("size", _size);
  fields("autoSize", _isAutoSize);
  fields("minSize", _minSize);
  fields("maxSize", _maxSize);
  fields("align", _alignment);
  fields("wrap", _wraps);
  fields("lineSpacing", _lineSpacing);
  fields("fitWidth", _fitsWidth);
  fields("fitHeight", _fitsHeight);
  fields("outline", _outlineWidth);
  fields("outlineColor", _outlineColor);
  fields("shadow", _shadow);
}

float Label::LargestSize() const { return _isAutoSize ? MaxAutoSize() : _size; }

TextFrame Label::Frame(std::optional<float> limit) const {
  const Vec2 size = GetRect().Size();
  const float own = LargestSize();
  // The limit can only lower the size. At an auto-size of 48 with no smallest size, the range is
  // 28.8 to 48; a limit of 20 makes both ends 20, so that the smallest never exceeds the largest.
  // Without auto-size both ends are equal from the start.
  const float largest = std::min(own, limit.value_or(own));
  return {.size = {_fitsWidth ? kUnbounded : size.x, _fitsHeight ? kUnbounded : size.y},
          .largest = largest,
          .smallest =
              _isAutoSize ? std::min(_minSize.value_or(own * kDefaultShrink), largest) : largest,
          .lineSpacing = _lineSpacing,
          .wraps = _wraps};
}

TextBlock& Label::ShapedBlock() const {
  CanvasSystem& canvas = CanvasSystem::Current();
  if (!_block || _block->Language() != canvas.LineBreaks().Language()) {
    _block = std::make_unique<TextBlock>(_text, _font ? *_font : *Font::Default(), _size,
                                         canvas.Fonts(), canvas.LineBreaks());
    // The remembered size was measured on the old block, and the frame alone would not show that
    // it is stale.
    _unlimited.reset();
  }
  return *_block;
}

const TextBlock& Label::Block() const {
  TextBlock& block = ShapedBlock();
  // Costs little when nothing changed, because Fit returns at once for an equal frame.
  block.Fit(Frame(_sizeLimit));
  return block;
}

}  // namespace vantor
