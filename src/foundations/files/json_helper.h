#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

// Save dictionaries to JSON text and back. Whole numbers come back as int64_t, reals as double.
namespace vantor::JsonHelper {

// Indented; empty for no dictionary.
std::string ToJSON(const DictionaryPtr& dictionary);

template <class Map>
  requires requires { typename Map::mapped_type; }
std::string ToJSON(const Map& map) {
  const DictionaryPtr dictionary = MakeDictionary();
  for (const auto& [key, value] : map) dictionary->Set(Value(key).ToString(), value);
  return ToJSON(dictionary);
}

// Throws FormatError for malformed text and InvalidCastError for a root that is no object or null.
DictionaryPtr FromJSON(std::string_view json);
Value Deserealize(std::string_view json);
// The parsed node with lists and dictionaries of its own.
Value ToObject(const Value& token);

// Walks down nested dictionaries, and stops at the one that lacks the next key.
DictionaryPtr GetByKeys(DictionaryPtr dictionary, const ValueList& keys);

// One line for the log.
std::string GetString(const Dictionary& dictionary);
std::string GetValue(const Value& value);

}  // namespace vantor::JsonHelper
