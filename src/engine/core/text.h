#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"

// Text is UTF-8 throughout, and nothing here depends on the locale.
namespace vantor {

// Fills "{0}", "{1:F2}" and the like; "{{" and "}}" are braces. Throws FormatError for a malformed
// pattern or an index without an argument.
std::string FormatList(std::string_view pattern, std::span<const Value> arguments);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  const ValueList values{Value(arguments)...};
  return FormatList(pattern, values);
}

// The style is "F2" (fixed decimals), "N0" (with thousands commas), "D3" (padded whole number),
// "X2" (hexadecimal) or a picture such as "00" or "0.##".
std::string FormatNumber(double number, std::string_view style);

// The shortest text that reads back as the same number: "5", "0.1", "1E+20".
std::string RealToText(float number);
std::string RealToText(double number);

// The whole text must be the number, but for blanks around it.
std::optional<int64_t> ParseInteger(std::string_view text);
std::optional<double> ParseReal(std::string_view text);

// Malformed bytes decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);
size_t CharacterCount(std::string_view text);

// Case changes touch ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
// Lines of at most `width` characters, parted at spaces; a word longer than a line is cut.
std::string WrapAtSpaces(std::string_view text, size_t width);

}  // namespace vantor
