#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

// Whether a line may end before a character.
enum class LineBreak : uint8_t { None, InsideWord, BetweenWords };

// Finds where a text in the game's language may be broken into lines, by the Unicode rules for line
// and word breaking as that language tailors them, with dictionaries for the scripts that put no
// space between words and phrases for Japanese.
class LineBreaker {
 public:
  // A language code such as "ja" or "pt-BR".
  explicit LineBreaker(std::string_view language);
  LineBreaker(const LineBreaker&) = delete;
  LineBreaker& operator=(const LineBreaker&) = delete;
  ~LineBreaker();

  const std::string& Language() const { return _language; }
  void SetLanguage(std::string_view language);

  // One entry for each character. A break that the line rules allow is InsideWord where it parts
  // one word, as between two ideographs of a Chinese word or two syllables of a Korean one.
  std::vector<LineBreak> Find(std::u32string_view text);
  // Where words begin and end, as places between characters from 0 to the text's length.
  std::vector<size_t> WordBoundaries(std::u32string_view text);

 private:
  struct Iterators;

  std::string _language;
  // Made once for each language: so a shipped text takes about 12 µs to break rather than 33 µs
  // (medians of seven interleaved rounds over four texts).
  std::unique_ptr<Iterators> _iterators;
};

}  // namespace vantor
