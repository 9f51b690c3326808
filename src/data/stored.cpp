/*
 * Holds the two reads that take more than a typed lookup: the dictionaries of a list, and a count
 * parsed from its text. Unusable input is left out or read as 0, and noted in ReadLosses.
 */
#include "data/stored.h"

#include <utility>

#include "engine/core/text.h"

namespace vantor {

std::vector<DictionaryPtr> Stored::NestedList(const DictionaryPtr& data, std::string_view key) {
  std::vector<DictionaryPtr> dictionaries;
  const auto list = ExtensionsBase::Extract<ListPtr>(data, key);
  if (!list) return dictionaries;

  for (const Value& element : *list) {
    if (const auto dictionary = element.Try<DictionaryPtr>()) {
      dictionaries.push_back(*dictionary);
    } else {
      ReadLosses::Note(Format("an element of \"{0}\" is not an object", key));
    }
  }
  return dictionaries;
}

int32_t Stored::Count(const DictionaryPtr& data, std::string_view key) {
  const Value stored = ExtensionsBase::Extract<Value>(data, key);
  const auto count = ParseInteger(stored.ToString());
  // 3000000000 parses but exceeds 32 bits, so it is noted and gives 0.
  if (count && std::in_range<int32_t>(*count)) return static_cast<int32_t>(*count);
  if (!stored.IsNull()) ReadLosses::NoteWrongKind(key);
  return 0;
}

}  // namespace vantor
