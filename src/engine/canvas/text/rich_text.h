#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vantor {

struct TextStyle {
  std::optional<Color> color;
  // Times the size of the label's font.
  float scale = 1;
  bool isBold = false;
  bool isItalic = false;
};

struct StyledRun {
  std::u32string text;
  TextStyle style;
};

// Splits text at <b>, <i>, <color=#RRGGBB>, <color=red>, <size=40>, <size=80%> and their closing
// tags. Anything else in angle brackets is text.
std::vector<StyledRun> ParseRichText(std::string_view text, float fontSize);

}  // namespace vantor
