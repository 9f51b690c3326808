#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace vantor {

enum class RichColor {
  Aqua,
  Black,
  Blue,
  Brown,
  Darkblue = 5,
  Green = 7,
  Grey,
  Lightblue,
  Lime,
  Magenta,
  Maroon,
  Navy,
  Olive,
  Orange,
  Purple,
  Red,
  Silver,
  Teal,
  White,
  Yellow
};
VANTOR_ENUM(RichColor, Aqua, Black, Blue, Brown, Darkblue, Green, Grey, Lightblue, Lime, Magenta,
            Maroon, Navy, Olive, Orange, Purple, Red, Silver, Teal, White, Yellow);

enum class TextParameter { Color, Size, Style };

// The colours that log lines mark their variable parts with.
namespace LogColor {
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};
inline constexpr Color kCyan{0, 1, 1, 1};
inline constexpr Color kMagenta{1, 0, 1, 1};
inline constexpr Color kYellow{1, 0.9215687f, 0.0156863f, 1};
}  // namespace LogColor

namespace ExtensionMethods {

// Wraps the text in a colour tag.
std::string Color(std::string_view need, const vantor::Color& color);
std::string Color(std::string_view need, std::string_view color);

// "#RRGGBB"; each channel is rounded down.
std::string ToHex(const vantor::Color& color);
std::string ToStringColor(RichColor color);
constexpr vantor::Color SetAlpha(const vantor::Color& color, float a) { return color.WithAlpha(a); }

// Wraps the text in the tags of a format such as "color:red;size:20;style:b,i".
std::string FormatString(std::string_view need, std::string_view format);
std::string FormatString(std::string_view need,
                         const std::map<TextParameter, std::string>& parameters);

std::string Suffix(int32_t setting);
// Each item behind a line break; a maxCount of -1 takes all that are left.
std::string Concat(std::span<const std::string> value, int32_t startIndex = 0,
                   int32_t maxCount = -1);

// The channels are floats, so this form does not survive JSON.
DictionaryPtr SerializeColor(const vantor::Color& color, bool showAlpha = true, bool hdr = false);
vantor::Color DeserializeColor(const DictionaryPtr& dictionary);

}  // namespace ExtensionMethods

}  // namespace vantor
