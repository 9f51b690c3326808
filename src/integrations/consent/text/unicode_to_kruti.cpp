#include "integrations/consent/text/unicode_to_kruti.h"

#include <utility>

#include "engine/core/text.h"

namespace vantor {

namespace {

constexpr char32_t kNukta = 0x093C;
constexpr char32_t kShortI = 0x093F;
constexpr char32_t kHalant = 0x094D;
constexpr std::u32string_view kReph = U"\u0930\u094D";

// The letters that include a nukta, and each without it.
constexpr std::u32string_view kWithNukta =
    U"\u0958\u0959\u095A\u095B\u095C\u095D\u0929\u095E\u095F\u0931";
constexpr std::u32string_view kWithoutNukta =
    U"\u0915\u0916\u0917\u091C\u0921\u0922\u0928\u092B\u092F\u0930";

// Applied in this order.
constexpr std::pair<const char*, const char*> kFontCodes[] = {
    {"‘", "^"}, {"’", "*"}, {"“", "Þ"}, {"”", "ß"}, {"(", "¼"},  {")", "½"},
    {"{", "¿"}, {"}", "À"}, {"=", "¾"}, {"।", "A"}, {"?", "\\"}, {"-", "&"}};

bool IsConsonant(char32_t c) { return c >= 0x0915 && c <= 0x0939; }

bool IsVowelSign(char32_t c) {
  return (c >= 0x093E && c <= 0x094C) || (c >= 0x0901 && c <= 0x0903);
}

void AlternateQuotes(std::u32string& text, char32_t straight, char32_t opening, char32_t closing) {
  for (char32_t& c : text) {
    if (c != straight) continue;
    c = opening;
    std::swap(opening, closing);
  }
}

void SplitNuktas(std::u32string& text) {
  for (size_t i = 0; (i = text.find_first_of(kWithNukta, i)) != text.npos;) {
    text.replace(i, 1, {kWithoutNukta[kWithNukta.find(text[i])], kNukta});
  }
}

// Past a consonant and those that are joined to it; `start` itself when there is none.
size_t ConjunctEnd(const std::u32string& text, size_t start) {
  size_t end = start;
  for (size_t next = start; IsConsonant(text[next]); next = end + 1) {
    end = next + (text[next + 1] == kNukta ? 2 : 1);
    if (text[end] != kHalant) break;
  }
  return end;
}

void MoveShortI(std::u32string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const size_t end = ConjunctEnd(text, i);
    if (text[end] != kShortI) continue;
    text.erase(end, 1);
    text.insert(i, U"f");
  }
}

void MoveReph(std::u32string& text) {
  for (size_t i = 0; (i = text.find(kReph, i)) != text.npos; ++i) {
    size_t end = ConjunctEnd(text, i + kReph.size());
    if (end == i + kReph.size()) continue;
    while (IsVowelSign(text[end])) ++end;
    text.insert(end, U"Z");
    text.erase(i, kReph.size());
  }
}

}  // namespace

std::string UnicodeToKruti::Convert(std::string_view text) {
  std::u32string characters = DecodeUtf8(text);
  AlternateQuotes(characters, U'\'', U'‘', U'’');
  AlternateQuotes(characters, U'"', U'“', U'”');
  SplitNuktas(characters);
  MoveShortI(characters);
  MoveReph(characters);

  std::string converted = EncodeUtf8(characters);
  for (const auto& [from, to] : kFontCodes) converted = ReplaceAll(converted, from, to);
  return converted;
}

}  // namespace vantor
