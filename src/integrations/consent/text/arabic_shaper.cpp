/*
 * Prepares Arabic text for a renderer that neither joins letters nor orders them from right to
 * left. Each line becomes a list of letters in isolated form, which are then joined and finally
 * reversed, while Latin words and numbers keep their own order. Joining must come before the
 * reversal, because it looks at neighbours in reading order. The two public versions differ in how
 * they treat Latin words: one handles the line as a whole, the other sets such words apart.
 */
#include "integrations/consent/text/arabic_shaper.h"

#include <algorithm>
#include <vector>

#include "engine/core/text.h"

namespace vantor {

namespace {

// Before joins only with the preceding letter, Both with either neighbour, and None with neither.
enum class Joining { None, Before, Both };

struct ArabicMapping {
  char32_t from;
  // The isolated form, which the final, initial and medial ones follow.
  char32_t to;
  Joining joining = Joining::Both;
};

constexpr char32_t kLam = 0x0644;
constexpr char32_t kTatweel = 0x0640;
constexpr char32_t kIndicZero = 0x0660;

// No row here may be Both. These letters have no initial or medial form, so the offsets in
// JoinLetters would run into the next letter's: 0xFE8D plus 2 is 0xFE8F, another letter.
constexpr ArabicMapping kOtherLetters[] = {
    {0x0621, 0xFE80, Joining::None},   {0x0622, 0xFE81, Joining::Before},
    {0x0623, 0xFE83, Joining::Before}, {0x0624, 0xFE85, Joining::Before},
    {0x0625, 0xFE87, Joining::Before}, {0x0627, 0xFE8D, Joining::Before},
    {0x0629, 0xFE93, Joining::Before}, {0x062F, 0xFEA9, Joining::Before},
    {0x0630, 0xFEAB, Joining::Before}, {0x0631, 0xFEAD, Joining::Before},
    {0x0632, 0xFEAF, Joining::Before}, {0x0648, 0xFEED, Joining::Before},
    {0x0698, 0xFB8A, Joining::Before},
};

constexpr ArabicMapping kJoiningBothWays[] = {
    {0x0626, 0xFE89}, {0x0628, 0xFE8F}, {0x062A, 0xFE95}, {0x062B, 0xFE99}, {0x062C, 0xFE9D},
    {0x062D, 0xFEA1}, {0x062E, 0xFEA5}, {0x0633, 0xFEB1}, {0x0634, 0xFEB5}, {0x0635, 0xFEB9},
    {0x0636, 0xFEBD}, {0x0637, 0xFEC1}, {0x0638, 0xFEC5}, {0x0639, 0xFEC9}, {0x063A, 0xFECD},
    {0x0641, 0xFED1}, {0x0642, 0xFED5}, {0x0643, 0xFED9}, {0x0644, 0xFEDD}, {0x0645, 0xFEE1},
    {0x0646, 0xFEE5}, {0x0647, 0xFEE9}, {0x0649, 0xFBFC}, {0x064A, 0xFEF1}, {0x067E, 0xFB56},
    {0x0686, 0xFB7A}, {0x06A9, 0xFB8E}, {0x06AF, 0xFB92}, {0x06CC, 0xFBFC},
};

// By the alef that follows the lam.
constexpr ArabicMapping kLigatures[] = {
    {0x0622, 0xFEF5}, {0x0623, 0xFEF7}, {0x0625, 0xFEF9}, {0x0627, 0xFEFB}};

// A character in its isolated form, with the diacritics on it.
struct Letter {
  char32_t form;
  Joining joining = Joining::None;
  std::u32string marks;
};

// Gives null for a character that has no row.
const ArabicMapping* Find(std::span<const ArabicMapping> table, char32_t character) {
  const auto row = std::ranges::find(table, character, &ArabicMapping::from);
  return row == table.end() ? nullptr : &*row;
}

bool IsTashkeel(char32_t c) { return (c >= 0x064B && c <= 0x0655) || c == 0x0670; }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// Latin, Greek, Cyrillic and Armenian.
bool IsCasedLetter(char32_t c) {
  return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0x00C0 && c <= 0x0586);
}

bool ReadsLeftToRight(const Letter& letter) {
  return IsCasedLetter(letter.form) || IsDigit(letter.form);
}

bool ReadsRightToLeft(const Letter& letter) { return letter.form >= 0x0600; }

// The pairs stand side by side, so flipping the lowest bit of the index gives the partner: "(" at
// 0 becomes ")" at 1, and the reverse.
char32_t Mirrored(char32_t c) {
  constexpr std::u32string_view kPairs = U"()[]{}<>«»";
  const size_t index = kPairs.find(c);
  return index == kPairs.npos ? c : kPairs[index ^ 1];
}

std::vector<Letter> ToLetters(std::u32string_view line) {
  const char32_t lamForm = Find(kJoiningBothWays, kLam)->to;
  std::vector<Letter> letters;
  for (const char32_t c : line) {
    const ArabicMapping* ligature = Find(kLigatures, c);
    const ArabicMapping* row = Find(kJoiningBothWays, c);
    if (!row) row = Find(kOtherLetters, c);
    if (IsTashkeel(c)) {
      // Marks are kept on their letter, so they neither break a join nor get separated by the
      // reversal. A mark at the start of a line is dropped.
      if (!letters.empty()) letters.back().marks += c;
    } else if (ligature && !letters.empty() && letters.back().form == lamForm) {
      // Lam and alef merge into one letter. The test relies on lam still being in its isolated
      // form, so it has to run before JoinLetters, and before the plain row, which alef has as
      // well.
      letters.back().form = ligature->to;
      letters.back().joining = Joining::Before;
    } else if (row) {
      letters.push_back({row->to, row->joining});
    } else {
      letters.push_back({c, c == kTatweel ? Joining::Both : Joining::None});
    }
  }
  return letters;
}

void JoinLetters(std::vector<Letter>& letters) {
  const auto joinsNext = [&](size_t i) {
    return i + 1 < letters.size() && letters[i].joining == Joining::Both &&
           letters[i + 1].joining != Joining::None;
  };
  for (size_t i = 0; i < letters.size(); ++i) {
    // Tatweel has no other forms to choose from, but its neighbours still join to it.
    if (letters[i].form == kTatweel) continue;
    // Adds 1 for a final form, 2 for an initial one and 3 for a medial one. Three letters 0x0628
    // in a row start as 0xFE8F and become 0xFE91, 0xFE92 and 0xFE90.
    letters[i].form += (i > 0 && joinsNext(i - 1) ? 1 : 0) + (joinsNext(i) ? 2 : 0);
  }
}

// Runs from one Latin letter or digit to another keep their order, with all that is between them.
void PutInVisualOrder(std::vector<Letter>& letters) {
  for (auto first = letters.begin(); first != letters.end();) {
    if (!ReadsLeftToRight(*first)) {
      first->form = Mirrored(first->form);
      ++first;
      continue;
    }
    // The run goes up to the next right-to-left letter and is then cut back to its last Latin
    // letter or digit, so spaces and punctuation after it follow the Arabic order. The first
    // character always qualifies, which ends the loop.
    auto last = std::find_if(first, letters.end(), ReadsRightToLeft);
    while (!ReadsLeftToRight(*(last - 1))) --last;
    // Reversed here and again with the whole line, the run comes out as it was: an Arabic letter,
    // a space and "12" end up as "12", a space and the letter.
    std::reverse(first, last);
    first = last;
  }
  std::ranges::reverse(letters);
}

std::string FixLine(std::string_view line, bool showTashkeel, bool useHinduNumbers) {
  std::vector<Letter> letters = ToLetters(DecodeUtf8(line));
  JoinLetters(letters);
  PutInVisualOrder(letters);

  std::u32string shaped;
  for (const Letter& letter : letters) {
    shaped +=
        useHinduNumbers && IsDigit(letter.form) ? letter.form - U'0' + kIndicZero : letter.form;
    // Marks are added after their letter even though the letters are now reversed, since a
    // combining mark belongs to the character before it.
    if (showTashkeel) shaped += letter.marks;
  }
  return EncodeUtf8(shaped);
}

bool StartsCased(std::string_view word) {
  return !word.empty() && IsCasedLetter(DecodeUtf8(word)[0]);
}

// Neighbouring words of the same kind form a run. Cased runs stay as they are, and the others are
// shaped without diacritics and with Arabic-Indic digits. With rtl, an Arabic word, "Acme Games"
// and a second Arabic word come out as the second word, "Acme Games" and the first.
std::string FixMixedLine(std::string_view line, bool rtl) {
  std::vector<std::string> runs;
  for (const std::string& word : Split(line, ' ')) {
    if (!runs.empty() && StartsCased(runs.back()) == StartsCased(word)) {
      runs.back() += " " + word;
    } else {
      runs.push_back(word);
    }
  }
  for (std::string& run : runs) {
    if (!StartsCased(run)) run = FixLine(run, false, true);
  }
  if (rtl) std::ranges::reverse(runs);
  return Join(runs, " ");
}

// Lines are handled one by one, so the reversal never moves text to another line. Without the
// replacement, a carriage return would be reversed to the front of its line.
template <class FixOne>
std::string FixLines(std::string_view text, FixOne fixLine) {
  std::vector<std::string> lines = Split(ReplaceAll(text, "\r\n", "\n"), '\n');
  for (std::string& line : lines) line = fixLine(line);
  return Join(lines, "\n");
}

}  // namespace

std::string ArabicShaper::Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
  return FixLines(
      text, [&](std::string_view line) { return FixLine(line, showTashkeel, useHinduNumbers); });
}

std::string ArabicShaper::Fix(std::string_view text, bool rtl) {
  return FixLines(text, [&](std::string_view line) { return FixMixedLine(line, rtl); });
}

}  // namespace vantor
