#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "foundations/localization/language.h"

namespace vantor {

class Fields;

// One text in one language.
struct TranslatedValue {
  TranslatedValue() = default;
  // With a placeholder that marks the text as not yet translated.
  explicit TranslatedValue(Language textLanguage);
  TranslatedValue(Language textLanguage, std::string text);

  bool IsPlaceholder() const;
  DictionaryPtr Serialize() const;
  void Describe(Fields& fields);

  Language language = Language::English;
  std::string value = "Item";
};

// A translation key with its texts.
class LocalizedItem {
 public:
  LocalizedItem() = default;
  LocalizedItem(std::string key, const std::vector<Language>& languages);
  LocalizedItem(std::string key, const Dictionary& values);

  const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }
  const std::vector<TranslatedValue>& Values() const { return _values; }
  void SetValues(std::vector<TranslatedValue> values) { _values = std::move(values); }

  // Of two texts in one language this holds the last, while GetValue gives the first.
  std::map<Language, const TranslatedValue*> LocalizedValues() const;
  const TranslatedValue* GetValue(Language language) const;
  void SetText(Language language, std::string text);
  // In any text, or in the key.
  bool Contains(std::string_view value) const;

  // From language code to text; placeholders are not written.
  DictionaryPtr Serialize() const;
  void Deserealize(const Dictionary& dictionary);
  void Describe(Fields& fields);

 private:
  std::string _key;
  std::vector<TranslatedValue> _values;
};

namespace KzTools {

using vantor::TranslatedValue;

// The tool layer's item, which hands out its texts as a map once Init has run.
class LocalizedItem : public vantor::LocalizedItem {
 public:
  using vantor::LocalizedItem::LocalizedItem;

  void Init();
  const std::map<Language, std::string>& Translated() const { return _translated; }

 private:
  std::map<Language, std::string> _translated;
};

}  // namespace KzTools

}  // namespace vantor
