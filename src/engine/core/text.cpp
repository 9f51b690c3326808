/*
 * Turns numbers and patterns into text, parses numbers and handles UTF-8 strings. FormatList finds
 * the items of a pattern and passes each to FormatItem, which looks up the argument and sends a
 * number with a style on to FormatNumber. That sets the sign aside, and FormatMagnitude chooses
 * between a picture such as "#,##0.00" and a letter style such as "F2". Bad patterns, indexes and
 * styles throw FormatError, while the parsers return nullopt and malformed UTF-8 decodes to the
 * replacement character.
 */
#include "engine/core/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace vantor {

namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::string FixedDecimals(double magnitude, size_t decimals) {
  // Shown numbers round a half away from zero, where printing alone would round it to even.
  const double scale = std::pow(10.0, static_cast<double>(decimals));
  // With one decimal, 0.25 is scaled to 2.5, rounded to 3 and shown as 0.3.
  const double rounded = magnitude < 1e15 ? std::round(magnitude * scale) / scale : magnitude;
  return fmt::format("{:.{}f}", rounded, decimals);
}

std::string GroupThousands(std::string digits) {
  // Goes left from the point, or from the end if there is none: in 1234567.5 the commas enter at 4
  // and then at 1, giving 1,234,567.5.
  for (size_t end = std::min(digits.find('.'), digits.size()); end > 3; end -= 3) {
    digits.insert(end - 3, ",");
  }
  return digits;
}

// A 0 in the picture is a digit that is shown regardless, while decimals under a # are dropped
// when they are trailing zeros: 1234.5 as "#,##0.00" gives "1,234.50", and 0.5 as "#.##" gives
// ".5".
std::string FormatPicture(double magnitude, std::string_view picture) {
  const std::string_view whole = picture.substr(0, picture.find('.'));
  // The min keeps the start within the picture when it has no point; substr throws beyond the end.
  const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
  const auto zeros = [](std::string_view text) {
    return static_cast<size_t>(std::count(text.begin(), text.end(), '0'));
  };

  std::vector<std::string> sides = Split(FixedDecimals(magnitude, fraction.size()), '.');
  // Without decimals Split returns a single piece, and the lines below read two.
  sides.resize(2);
  // The next line puts the zero back if the picture asks for one before the point.
  if (sides[0] == "0") sides[0].clear();
  if (sides[0].size() < zeros(whole)) sides[0].insert(0, zeros(whole) - sides[0].size(), '0');
  if (whole.find(',') != std::string_view::npos) sides[0] = GroupThousands(sides[0]);
  while (sides[1].size() > zeros(fraction) && sides[1].back() == '0') sides[1].pop_back();
  return sides[1].empty() ? sides[0] : sides[0] + "." + sides[1];
}

std::string FormatMagnitude(double magnitude, std::string_view style) {
  if (style.find_first_not_of("0#.,") == std::string_view::npos) {
    return FormatPicture(magnitude, style);
  }
  // A lone letter has no count, so this is nullopt and `digits` falls back to the usual one. The
  // style is not empty here, since FormatNumber handles that case itself.
  const auto precision = ParseInteger(style.substr(1));
  if (style.size() == 1 || (precision && *precision >= 0 && *precision < 100)) {
    const auto digits = [&](int64_t usual) {
      return static_cast<size_t>(precision.value_or(usual));
    };
    const auto whole = Truncate<int64_t>(magnitude);
    if (style[0] == 'F' || style[0] == 'f') return FixedDecimals(magnitude, digits(2));
    if (style[0] == 'N' || style[0] == 'n')
      return GroupThousands(FixedDecimals(magnitude, digits(2)));
    if (style[0] == 'D' || style[0] == 'd') return fmt::format("{:0{}d}", whole, digits(1));
    // The magnitude has no sign, so -255 as "X4" becomes "-00FF" and not a two's complement.
    if (style[0] == 'X') return fmt::format("{:0{}X}", whole, digits(1));
    if (style[0] == 'x') return fmt::format("{:0{}x}", whole, digits(1));
  }
  throw FormatError("Unknown number style \"" + std::string(style) + "\"");
}

std::string FormatItem(std::string_view item, std::span<const Value> arguments) {
  const size_t colon = item.find(':');
  const auto index = ParseInteger(item.substr(0, colon));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) {
    throw FormatError("There is no argument for {" + std::string(item) + "}");
  }
  const Value& argument = arguments[static_cast<size_t>(*index)];
  const auto number = argument.Number();
  // A style on an argument that is not a number is ignored.
  if (colon == std::string_view::npos || !number) return argument.ToString();
  return FormatNumber(*number, item.substr(colon + 1));
}

template <class Real>
std::string ShortestText(Real number) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  return ToUpper(fmt::format("{}", number));
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = Trim(text);
  // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, where it would
  // otherwise read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  Number number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The number must fill the whole text: "12px" is refused, as is a value out of range.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

// Needs a text that is not empty, and removes at least one byte from it, so loops that call it
// until the text is empty come to an end.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // These bytes cannot lead: they are continuation bytes, leads of overlong forms, or leads of
  // values above 0x10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacementCharacter;

  const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // Keeps the lead's own 5, 4 or 3 bits for 1, 2 or 3 following bytes.
  char32_t character = lead & (0x3F >> following);
  for (int i = 0; i < following; ++i) {
    // The byte that does not fit stays in the text and is read as the start of the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  // Indexed by the number of following bytes. A smaller value is an overlong form: E0 80 80 would
  // decode to 0, below 0x800, and is replaced.
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
  const bool isValid = character >= kSmallest[following] && character <= 0x10FFFF && !isSurrogate;
  return isValid ? character : kReplacementCharacter;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& letter : shifted) {
    // Bytes outside the 26 ASCII letters stay as they are, which leaves multi-byte characters
    // intact.
    if (letter >= from && letter < from + 26) letter = static_cast<char>(letter - from + to);
  }
  return shifted;
}

}  // namespace

std::string FormatList(std::string_view pattern, std::span<const Value> arguments) {
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char character = pattern[i];
    if (character != '{' && character != '}') {
      text += character;
    } else if (i + 1 < pattern.size() && pattern[i + 1] == character) {
      // Steps onto the second brace of a pair, and the loop then steps past it, so "{{" gives one
      // brace.
      text += pattern[i++];
    } else {
      const size_t close = pattern.find('}', i);
      if (character == '}' || close == std::string_view::npos) {
        throw FormatError("Unmatched brace in \"" + std::string(pattern) + "\"");
      }
      text += FormatItem(pattern.substr(i + 1, close - i - 1), arguments);
      i = close;
    }
  }
  return text;
}

std::string FormatNumber(double number, std::string_view style) {
  if (style.empty() || !std::isfinite(number)) return RealToText(number);
  const std::string digits = FormatMagnitude(std::abs(number), style);
  // Keeps a small negative from showing as minus zero: -0.001 as "F2" is "0.00".
  const bool showsZero = digits.find_first_not_of("0.,") == std::string::npos;
  return number < 0 && !showsZero ? "-" + digits : digits;
}

// Not widened to double, whose shortest text would show 0.1f as 0.10000000149011612.
std::string RealToText(float number) { return ShortestText(number); }

std::string RealToText(double number) { return ShortestText(number); }

std::optional<int64_t> ParseInteger(std::string_view text) { return ParseNumber<int64_t>(text); }

std::optional<double> ParseReal(std::string_view text) { return ParseNumber<double>(text); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  constexpr unsigned kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (const char32_t character : characters) {
    // Each comparison that holds adds one byte: 0x20AC passes two and is written as E2 82 AC.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeads[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) {
      text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
    }
  }
  return text;
}

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && ToLower(a) == ToLower(b);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return text.substr(text.size());
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
  // Begins with one piece, so an empty text gives one empty string, and "a,,b" gives three pieces.
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would match at 0 without end. The text is cut behind each match, so what was
  // put in is not searched again.
  for (size_t at = text.find(from); !from.empty() && at != std::string_view::npos;
       at = text.find(from)) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::string WrapAtSpaces(std::string_view text, size_t width) {
  std::string wrapped;
  size_t lineLength = 0;
  for (const std::string& word : Split(text, ' ')) {
    std::u32string rest = DecodeUtf8(word);
    // Lengths count characters, not bytes, and the 1 is the space: at width 7, "one two" fits
    // exactly and a following "three" starts a new line.
    if (lineLength > 0 && lineLength + 1 + rest.size() <= width) {
      wrapped += ' ';
      ++lineLength;
    } else if (lineLength > 0) {
      wrapped += '\n';
      lineLength = 0;
    }
    // A word this long has failed the test above, so it begins on a fresh line. At width 3,
    // "abcdefgh" becomes "abc", "def" and "gh", and the next word may join the last piece.
    for (; rest.size() > width; rest.erase(0, width)) {
      wrapped += EncodeUtf8(std::u32string_view(rest).substr(0, width)) + '\n';
    }
    wrapped += EncodeUtf8(rest);
    lineLength += rest.size();
  }
  return wrapped;
}

}  // namespace vantor
