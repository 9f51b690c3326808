/*
 * Runs two ICU iterators, one for lines and one for words, and turns their UTF-16 boundaries into
 * indices of whole characters. SetLanguage makes the iterators; Find and WordBoundaries give them
 * a text and walk it from the start. Both methods use the same iterators and stored text, so calls
 * on one LineBreaker must not overlap.
 */
#include "engine/canvas/text/line_breaker.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include "engine/core/errors.h"

namespace vantor {

// The iterators keep a reference to the text that they are given, so it is kept beside them.
struct LineBreaker::Iterators {
  std::unique_ptr<icu::BreakIterator> lines;
  std::unique_ptr<icu::BreakIterator> words;
  icu::UnicodeString text;
  std::vector<size_t> characterAt;

  void SetText(std::u32string_view characters);
};

namespace {

// Japanese keeps the phrases of a sentence whole; the other languages ignore the request.
icu::Locale LocaleOf(std::string_view language) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::forLanguageTag(language, status);
  // A tag that cannot be parsed falls back to the root locale's general rules.
  if (U_FAILURE(status)) locale = icu::Locale::getRoot();
  if (std::string_view(locale.getLanguage()) == "ja") {
    // ICU functions do nothing when handed a failed status, so it is cleared after a bad tag.
    status = U_ZERO_ERROR;
    locale.setKeywordValue("lw", "phrase", status);
  }
  return locale;
}

std::unique_ptr<icu::BreakIterator> Checked(icu::BreakIterator* iterator, UErrorCode status) {
  // Owned before the check, so that an iterator is freed if this throws.
  std::unique_ptr<icu::BreakIterator> owned(iterator);
  if (U_FAILURE(status) || !owned) {
    throw InvalidOperationError(std::string("The line breaking rules are missing: ") +
                                u_errorName(status));
  }
  return owned;
}

// ICU counts UTF-16 units; the result has the index of the character at each unit, and the text's
// length after its end.
std::vector<size_t> CharacterAtUnit(std::u32string_view text) {
  std::vector<size_t> characters;
  characters.reserve(text.size() + 1);
  for (size_t i = 0; i < text.size(); ++i) {
    // Characters above 0xFFFF take two units: U+0061, U+1F600, U+0062 gives 0, 1, 1, 2, 3. Values
    // past 0x10FFFF count as one, since ICU replaces them with U+FFFD.
    const bool isPair = text[i] > 0xFFFF && text[i] <= 0x10FFFF;
    characters.insert(characters.end(), isPair ? 2 : 1, i);
  }
  characters.push_back(text.size());
  return characters;
}

// Every boundary of the iterator's text after its start, in characters.
template <class Visit>
void ForEachBoundary(icu::BreakIterator& iterator, const std::vector<size_t>& characterAt,
                     Visit visit) {
  // Starting after 0 leaves out the boundary at the start. The end of the text is visited, and an
  // empty text gives no visit.
  for (int32_t unit = iterator.following(0); unit != icu::BreakIterator::DONE;
       unit = iterator.next()) {
    visit(characterAt[static_cast<size_t>(unit)]);
  }
}

}  // namespace

LineBreaker::LineBreaker(std::string_view language) { SetLanguage(language); }

LineBreaker::~LineBreaker() = default;

void LineBreaker::SetLanguage(std::string_view language) {
  // Without the test for iterators, a first call whose language equals the initial `_language`
  // would make none.
  if (_iterators && language == _language) return;
  const icu::Locale locale = LocaleOf(language);
  UErrorCode lineStatus = U_ZERO_ERROR;
  UErrorCode wordStatus = U_ZERO_ERROR;
  auto lines = Checked(icu::BreakIterator::createLineInstance(locale, lineStatus), lineStatus);
  auto words = Checked(icu::BreakIterator::createWordInstance(locale, wordStatus), wordStatus);
  // Replaced only once both new iterators exist, so a throw above leaves the old language working.
  _iterators = std::make_unique<Iterators>(Iterators{std::move(lines), std::move(words)});
  _language = language;
}

std::vector<LineBreak> LineBreaker::Find(std::u32string_view text) {
  _iterators->SetText(text);
  const std::vector<size_t>& characterAt = _iterators->characterAt;

  // One entry more than there are characters, because the end of the text is a boundary too.
  std::vector<bool> isWordBoundary(text.size() + 1, false);
  ForEachBoundary(*_iterators->words, characterAt, [&](size_t at) { isWordBoundary[at] = true; });

  std::vector<LineBreak> breaks(text.size(), LineBreak::None);
  ForEachBoundary(*_iterators->lines, characterAt, [&](size_t at) {
    if (at < text.size()) {
      // In "ab cd" the line rules allow a break before "c", at 3, which is also a word boundary,
      // so it is BetweenWords. The boundary at the end has no character to stand before and is
      // dropped.
      breaks[at] = isWordBoundary[at] ? LineBreak::BetweenWords : LineBreak::InsideWord;
    }
  });
  return breaks;
}

std::vector<size_t> LineBreaker::WordBoundaries(std::u32string_view text) {
  _iterators->SetText(text);
  // The walk skips the start, so it is put in here; an empty text yields just 0.
  std::vector<size_t> boundaries = {0};
  ForEachBoundary(*_iterators->words, _iterators->characterAt,
                  [&](size_t at) { boundaries.push_back(at); });
  return boundaries;
}

void LineBreaker::Iterators::SetText(std::u32string_view characters) {
  text = icu::UnicodeString::fromUTF32(reinterpret_cast<const UChar32*>(characters.data()),
                                       static_cast<int32_t>(characters.size()));
  characterAt = CharacterAtUnit(characters);
  // Assigning `text` may move the characters that the iterators read, so both are pointed at it
  // again on each call.
  lines->setText(text);
  words->setText(text);
}

}  // namespace vantor
