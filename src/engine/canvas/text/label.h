#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/layout/layout_controller.h"
#include "engine/canvas/text/font.h"
#include "engine/canvas/text/text_frame.h"

namespace vantor {

class TextBlock;

// Text in a rectangle. It knows the tags <color=...>, <size=...>, <b> and <i>, and always runs left
// to right, so right-to-left text must arrive in visual order. Sizes are units of layout.
class Label : public Graphic, public ILayoutController {
 public:
  Label();
  ~Label() override;

  const std::string& Text() const { return _text; }
  void SetText(std::string text);

  // The default font when null.
  const std::shared_ptr<Font>& GetFont() const { return _font; }
  void SetFont(std::shared_ptr<Font> font);

  float FontSize() const { return _size; }
  void SetFontSize(float size);
  // Auto-size picks the largest size that fits, from the largest auto-size (the font size unless
  // set) down to "minSize". It is on by default.
  bool IsAutoSize() const { return _isAutoSize; }
  void SetAutoSize(bool isAutoSize) { _isAutoSize = isAutoSize; }
  float MaxAutoSize() const { return _maxSize.value_or(_size); }
  void SetMaxAutoSize(float size) { _maxSize = size; }
  // A size that the text is never shown above, so that labels of one group can match.
  void SetSizeLimit(std::optional<float> limit) { _sizeLimit = limit; }
  // The size that the text would be shown at in the rectangle now, were there no limit.
  float UnlimitedFontSize() const;

  Anchor Alignment() const { return _alignment; }
  void SetAlignment(Anchor alignment) { _alignment = alignment; }
  bool Wraps() const { return _wraps; }
  void SetWraps(bool wraps) { _wraps = wraps; }

  float OutlineWidth() const { return _outlineWidth; }
  Color OutlineColor() const { return _outlineColor; }
  void SetOutline(float width, Color color);

  // As the text stands in the rectangle now.
  float ShownFontSize() const;
  Vec2 TextSize() const;
  int LineCount() const;
  // The text without its tags, cut where its lines begin.
  std::vector<std::u32string> Lines() const;
  bool Overflows() const;
  bool LacksGlyph() const;
  int Refits() const;

  void Arrange() override;
  void Paint(CanvasPainter& painter) override;
  void Describe(Fields& fields) override;

 private:
  float LargestSize() const;
  TextFrame Frame(std::optional<float> limit) const;
  TextBlock& ShapedBlock() const;
  const TextBlock& Block() const;

  std::string _text;
  std::shared_ptr<Font> _font;
  float _size = 48;
  bool _isAutoSize = true;
  std::optional<float> _minSize;
  std::optional<float> _maxSize;
  std::optional<float> _sizeLimit;
  Anchor _alignment = Anchor::Center;
  bool _wraps = true;
  float _lineSpacing = 1.2f;
  bool _fitsWidth = false;
  bool _fitsHeight = false;

  float _outlineWidth = 0;
  Color _outlineColor = kBlack;
  // How far a second copy of the outline hangs below the text.
  float _shadow = 0;

  mutable std::unique_ptr<TextBlock> _block;
  // The unlimited size for the frame that it was found in, so that a group asking each frame
  // does not break the text anew twice a frame.
  mutable std::optional<std::pair<TextFrame, float>> _unlimited;
};

}  // namespace vantor
