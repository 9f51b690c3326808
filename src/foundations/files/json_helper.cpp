/*
 * Converts between JSON text and dictionaries, and walks or prints the result. FromJSON adds the
 * demand for an object or null root to Deserealize, while GetString and GetValue call each other
 * to flatten nested dictionaries.
 */
#include "foundations/files/json_helper.h"

#include "engine/content/json.h"

namespace vantor::JsonHelper {

std::string ToJSON(const DictionaryPtr& dictionary) {
  return dictionary ? PrintJson(dictionary) : "";
}

DictionaryPtr FromJSON(std::string_view json) {
  const Value root = Deserealize(json);
  return root.IsNull() ? nullptr : root.As<DictionaryPtr>();
}

Value Deserealize(std::string_view json) { return ParseJson(json); }

// Recursion rebuilds nested containers too, while any other value is returned as it is.
Value ToObject(const Value& token) {
  if (const auto members = token.Try<DictionaryPtr>()) {
    Dictionary dictionary;
    for (const auto& [key, member] : **members) dictionary.Set(key, ToObject(member));
    return dictionary;
  }
  if (const auto elements = token.Try<ListPtr>()) {
    ValueList list;
    for (const Value& element : **elements) list.push_back(ToObject(element));
    return Value::List(std::move(list));
  }
  return token;
}

DictionaryPtr GetByKeys(DictionaryPtr dictionary, const ValueList& keys) {
  for (const Value& key : keys) {
    const Value* next = Require(dictionary).Find(key.ToString());
    // With keys a and b, {"a": {"c": 1}} yields the dictionary under a, so the result alone does
    // not tell a full walk from a partial one.
    if (!next) break;
    dictionary = next->As<DictionaryPtr>();
  }
  return dictionary;
}

std::string GetString(const Dictionary& dictionary) {
  std::string text;
  // {"b": {"c": null}} gives "b: c: NULL; ; ", since the nested text brings its own separator.
  for (const auto& [key, value] : dictionary) text += key + ": " + GetValue(value) + "; ";
  return text;
}

std::string GetValue(const Value& value) {
  if (value.IsNull()) return "NULL";
  const auto nested = value.Try<DictionaryPtr>();
  return nested ? GetString(**nested) : value.ToString();
}

}  // namespace vantor::JsonHelper
