/*
 * Cuts marked-up text into runs that each have one style. ParseRichText goes from one "<" to the
 * next and offers what stands between the brackets to OpenTags, which keeps the open tags and
 * gives the style they add up to. What OpenTags refuses stays in the text of the run around it.
 */
#include "engine/canvas/text/rich_text.h"

#include "engine/core/text.h"

namespace vantor {

namespace {

constexpr float kLargestScale = 8;

std::optional<Color> ParseColor(std::string_view text) {
  static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"black", "#000000"},  {"blue", "#0000FF"},   {"brown", "#A52A2A"}, {"cyan", "#00FFFF"},
      {"green", "#008000"},  {"grey", "#808080"},   {"lime", "#00FF00"},  {"magenta", "#FF00FF"},
      {"orange", "#FFA500"}, {"purple", "#800080"}, {"red", "#FF0000"},   {"white", "#FFFFFF"},
      {"yellow", "#FFFF00"}};
  for (const auto& [name, digits] : kNamed) {
    if (EqualsIgnoreCase(text, name)) return Color::Parse(digits);
  }
  return Color::Parse(text);
}

std::optional<float> ParseScale(std::string_view text, float fontSize) {
  const bool isPercent = text.ends_with('%');
  const auto number = ParseReal(text.substr(0, text.size() - isPercent));
  // Written as a negation so that NaN is refused along with zero and negative sizes.
  if (!number || !(*number > 0)) return std::nullopt;
  // At a font size of 48, "24" gives 0.5 and "80%" gives 0.8, while "1000%" is held at 8.
  return std::min(static_cast<float>(*number) / (isPercent ? 100 : fontSize), kLargestScale);
}

// The tags that are open at one place in the text.
class OpenTags {
 public:
  explicit OpenTags(float fontSize) : _fontSize(fontSize) {}

  // False for what is no tag.
  bool Apply(std::string_view tag) {
    // Bold and italic only need a depth, but colours and sizes need a stack, so that closing one
    // brings back the value around it.
    if (tag == "b" || tag == "/b") return Count(_bold, tag);
    if (tag == "i" || tag == "/i") return Count(_italic, tag);
    if (tag == "/color") return Close(_colors);
    if (tag == "/size") return Close(_scales);
    if (tag.starts_with("color=")) return Open(_colors, ParseColor(tag.substr(6)));
    if (tag.starts_with("size=")) return Open(_scales, ParseScale(tag.substr(5), _fontSize));
    return false;
  }

  TextStyle Style() const {
    TextStyle style = {.isBold = _bold > 0, .isItalic = _italic > 0};
    if (!_colors.empty()) style.color = _colors.back();
    if (!_scales.empty()) style.scale = _scales.back();
    return style;
  }

 private:
  static bool Count(int& depth, std::string_view tag) {
    // Held at zero, or a stray closing tag would cancel the next opening one.
    depth = std::max(0, depth + (tag.starts_with('/') ? -1 : 1));
    return true;
  }

  template <class T>
  static bool Open(std::vector<T>& values, const std::optional<T>& value) {
    // A value that could not be parsed opens nothing, and the tag is then shown as text.
    if (value) values.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& values) {
    // A closing tag with nothing open is still taken out of the text.
    if (!values.empty()) values.pop_back();
    return true;
  }

  float _fontSize;
  int _bold = 0;
  int _italic = 0;
  std::vector<Color> _colors;
  std::vector<float> _scales;
};

}  // namespace

std::vector<StyledRun> ParseRichText(std::string_view text, float fontSize) {
  std::vector<StyledRun> runs;
  OpenTags tags(fontSize);
  size_t start = 0;
  for (size_t open = text.find('<'); open != text.npos; open = text.find('<', open + 1)) {
    const size_t close = text.find('>', open);
    // Taken before Apply changes it, since the text in front of a tag has the style from before
    // that tag.
    const TextStyle style = tags.Style();
    // `start` stays where it is, so the refused bracket remains in the run. The search goes on
    // just after it and still finds the real tag in "a < <b>c".
    if (close == text.npos || !tags.Apply(text.substr(open + 1, close - open - 1))) continue;
    // Runs may be empty: "<b>x</b>" gives an empty run, a bold "x" and another empty run.
    runs.push_back({DecodeUtf8(text.substr(start, open - start)), style});
    start = close + 1;
  }
  runs.push_back({DecodeUtf8(text.substr(start)), tags.Style()});
  return runs;
}

}  // namespace vantor
