#include "data/stored.h"

#include <utility>

#include "engine/core/text.h"

namespace vantor {

std::vector<DictionaryPtr> Stored::NestedList(const DictionaryPtr& data, std::string_view key) {
  std::vector<DictionaryPtr> dictionaries;
  const auto list = ExtensionsBase::Extract<ListPtr>(data, key);
  if (!list) return dictionaries;

  for (const Value& element : *list) {
    if (const auto dictionary = element.Try<DictionaryPtr>()) dictionaries.push_back(*dictionary);
  }
  return dictionaries;
}

int32_t Stored::Count(const DictionaryPtr& data, std::string_view key) {
  const int64_t count =
      ParseInteger(ExtensionsBase::Extract<Value>(data, key).ToString()).value_or(0);
  return std::in_range<int32_t>(count) ? static_cast<int32_t>(count) : 0;
}

}  // namespace vantor
