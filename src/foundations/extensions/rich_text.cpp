/*
 * Builds tagged rich text, runs of lines and colour dictionaries. A format string is first parsed
 * into a map of parameters, and the overload that takes the map then wraps the text from the
 * inside out: colour, size, styles. SerializeColor and DeserializeColor must agree on the four
 * channel keys; the two flags are written but not read back.
 */
#include "foundations/extensions/rich_text.h"

#include <algorithm>
#include <optional>

#include "engine/core/text.h"
#include "foundations/extensions/typed_reads.h"

namespace vantor::ExtensionMethods {
namespace {

std::optional<TextParameter> ParseTextParameter(std::string_view key) {
  if (EqualsIgnoreCase(key, "color")) return TextParameter::Color;
  if (EqualsIgnoreCase(key, "size")) return TextParameter::Size;
  if (EqualsIgnoreCase(key, "style")) return TextParameter::Style;
  return std::nullopt;
}

// Clamping first keeps the result within 0 to 255, so it fits the two hex digits ToHex gives it. A
// channel of 0.5 becomes 127.
int32_t ToByte(float channel) { return Truncate(Clamp01(channel) * 255); }

}  // namespace

std::string Color(std::string_view need, const vantor::Color& color) {
  return Color(need, ToHex(color));
}

std::string Color(std::string_view need, std::string_view color) {
  return Format("<color={0}>{1}</color>", color, need);
}

std::string ToHex(const vantor::Color& color) {
  return Format("#{0:X2}{1:X2}{2:X2}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string ToStringColor(RichColor color) { return ToLower(EnumName(color)); }

std::string FormatString(std::string_view need, std::string_view format) {
  std::map<TextParameter, std::string> parameters;
  for (const std::string& pair : Split(format, ';')) {
    const std::vector<std::string> keyAndValue = Split(pair, ':');
    // A piece without a colon is skipped, not refused.
    if (keyAndValue.size() < 2) continue;

    const auto parameter = ParseTextParameter(keyAndValue[0]);
    // An unknown key is ignored, but a known one may occur just once. Keys match in any case, so
    // "color:red;Color:blue" throws.
    if (parameter && !parameters.emplace(*parameter, keyAndValue[1]).second) {
      throw ArgumentError(Format("The format '{0}' repeats a key", format));
    }
  }
  return FormatString(need, parameters);
}

std::string FormatString(std::string_view need,
                         const std::map<TextParameter, std::string>& parameters) {
  std::string text(need);
  if (parameters.contains(TextParameter::Color)) {
    text = Color(text, parameters.at(TextParameter::Color));
  }
  if (parameters.contains(TextParameter::Size)) {
    text = Format("<size={0}>{1}</size>", parameters.at(TextParameter::Size), text);
  }
  if (parameters.contains(TextParameter::Style)) {
    // Each style wraps the result of the one before, so for "b,i" the b tag ends up inside the i
    // tag.
    for (const std::string& style : Split(parameters.at(TextParameter::Style), ',')) {
      text = Format("<{0}>{1}</{0}>", style, text);
    }
  }
  return text;
}

std::string Suffix(int32_t setting) { return setting == 0 ? "%" : ""; }

std::string Concat(std::span<const std::string> value, int32_t startIndex, int32_t maxCount) {
  if (startIndex < 0) throw OutOfRangeError("The start index is negative");

  std::string text;
  // A start beyond the end gives an empty text. With a start of 1 and a maxCount of 2, items 1 and
  // 2 are taken.
  for (int32_t i = startIndex; i < std::ssize(value); ++i) {
    if (maxCount != -1 && i - startIndex >= maxCount) break;
    text += "\n" + value[i];
  }
  return text;
}

DictionaryPtr SerializeColor(const vantor::Color& color, bool showAlpha, bool hdr) {
  return MakeDictionary({{"r", color.r},
                         {"g", color.g},
                         {"b", color.b},
                         {"a", color.a},
                         {"showAlpha", showAlpha},
                         {"hdr", hdr}});
}

// A null dictionary or a missing key reads as 0, so a colour stored without "a" comes back fully
// transparent.
vantor::Color DeserializeColor(const DictionaryPtr& dictionary) {
  const auto channel = [&](const char* key) {
    return ExtensionsBase::Extract<float>(dictionary, key);
  };
  return {channel("r"), channel("g"), channel("b"), channel("a")};
}

}  // namespace vantor::ExtensionMethods
