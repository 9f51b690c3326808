/*
 * Damages a JSON text at random by scanning its characters, without parsing it. `Mutate` either
 * harms the raw bytes once or makes a series of edits to keys, values and objects. The edits find
 * their places through `FindValues` and `EndOfValue`, and each scans the text anew, because the
 * edit before it may have moved every offset.
 */
#include "soak/save_mutator.h"

#include <string_view>
#include <vector>

namespace vantor {

namespace {

constexpr std::string_view kOddValues[] = {"0",
                                           "1",
                                           "-1",
                                           "2",
                                           "7",
                                           "1000",
                                           "-1000",
                                           "0.5",
                                           "-0.0",
                                           "1e-320",
                                           "1e30",
                                           "-1e30",
                                           "1e308",
                                           "1e999",
                                           "2147483647",
                                           "-2147483648",
                                           "2147483648",
                                           "9223372036854775807",
                                           "-9223372036854775808",
                                           "18446744073709551615",
                                           "true",
                                           "false",
                                           "null",
                                           "[]",
                                           "{}",
                                           "[null]",
                                           "[[]]",
                                           "[{}]",
                                           "[1,2]",
                                           R"({"items":[{}]})",
                                           R"("")",
                                           R"("x")",
                                           R"("-1")",
                                           R"("NaN")",
                                           R"("Infinity")",
                                           R"("{0}{")",
                                           R"("{}")",
                                           R"("\u0000")",
                                           R"("../..")"};

struct Span {
  size_t start;
  size_t length;
};

// Just past the value that begins at `start`.
size_t EndOfValue(std::string_view text, size_t start) {
  int depth = 0;
  bool isInString = false;
  for (size_t i = start; i < text.size(); ++i) {
    const char c = text[i];
    if (isInString) {
      // Skips the escaped character, so that an escaped quote does not end the string. `c` is
      // still the backslash, which keeps `isInString` true.
      if (c == '\\') ++i;
      isInString = c != '"';
    } else if (c == '"') {
      isInString = true;
    } else if (c == '{' || c == '[') {
      ++depth;
    } else if (c == '}' || c == ']' || c == ',') {
      // At depth 0 this character belongs to whatever encloses the value. For `[1,2],"b"` from 0
      // the inner comma is passed at depth 1, and the result is 5, the index of the outer comma.
      if (depth == 0) return i;
      if (c != ',') --depth;
    }
  }
  return text.size();
}

// The value of every key, at any depth.
std::vector<Span> FindValues(std::string_view text) {
  std::vector<Span> values;
  // Going on from `at + 1` rather than from the end of the value also finds nested ones:
  // `{"a":{"b":1}}` gives the spans 5 to 12 and 10 to 11.
  for (size_t at = text.find("\":"); at != text.npos; at = text.find("\":", at + 1)) {
    values.push_back({at + 2, EndOfValue(text, at + 2) - (at + 2)});
  }
  return values;
}

}  // namespace

std::string SaveMutator::Mutate(std::string text) {
  if (Below(8) == 0) {
    DamageBytes(text);
    return text;
  }

  // Three times in four this makes 1 to 4 changes, otherwise 1 to 30.
  const size_t changes = 1 + Below(Below(4) == 0 ? 30 : 4);
  for (size_t i = 0; i < changes; ++i) {
    // Renaming and objects get one chance in 8 each, values the other six.
    const size_t kind = Below(8);
    if (kind == 0) RenameKey(text);
    if (kind == 1) RepeatOrDropObject(text);
    if (kind > 1) ReplaceValue(text);
  }
  return text;
}

void SaveMutator::DamageBytes(std::string& text) {
  constexpr size_t kDeepNesting = 100'000;

  // An empty text gives 0, which is still a valid position for every case below.
  const size_t at = Below(text.size());
  switch (Below(5)) {
    case 0:
      return text.resize(at);
    case 1:
      text.replace(at, 1, 1, static_cast<char>(Below(256)));
      return;
    case 2:
      text.erase(at, Below(40));
      return;
    case 3:
      text.insert(Below(2) == 0 ? 0 : at, kDeepNesting, '[');
      return;
    default:
      text = kOddValues[Below(std::size(kOddValues))];
  }
}

// With an odd value, or with another of the same file, which mixes up ids and kinds.
void SaveMutator::ReplaceValue(std::string& text) {
  const std::vector<Span> values = FindValues(text);
  if (values.empty()) return;

  const Span target = values[Below(values.size())];
  const Span other = values[Below(values.size())];
  // Copied before the replacement, which would shift `other`. Both spans may be the same, and then
  // nothing changes; or one may enclose the other, which nests a copy of a parent in itself or
  // puts a child in its place.
  const std::string value = Below(5) == 0 ? text.substr(other.start, other.length)
                                          : std::string(kOddValues[Below(std::size(kOddValues))]);
  text.replace(target.start, target.length, value);
}

void SaveMutator::RenameKey(std::string& text) {
  const std::vector<Span> values = FindValues(text);
  // Two characters before the value is the key's closing quote, so `"gold":5` becomes `"goldx":5`.
  if (!values.empty()) text.insert(values[Below(values.size())].start - 2, "x");
}

void SaveMutator::RepeatOrDropObject(std::string& text) {
  // Starting at 1 or later spares a root object that opens the text.
  const size_t start = text.find('{', 1 + Below(text.size()));
  if (start == text.npos) return;
  const size_t end = EndOfValue(text, start);
  // Only an object with a comma after it is taken, together with that comma, so the list stays
  // well formed: `[{A},{B}]` becomes `[{A},{A},{B}]` or `[{B}]`. The last object of a list is left
  // alone.
  if (end == text.size() || text[end] != ',') return;

  const std::string object = text.substr(start, end + 1 - start);
  text.replace(start, object.size(), Below(2) == 0 ? object + object : "");
}

}  // namespace vantor
