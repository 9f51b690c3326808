/*
 * Holds a translation key with its texts by language, and converts them to and from dictionaries.
 * Texts live in a plain list that may hold a language twice, so the methods differ in which entry
 * they pick. Unfinished texts are placeholders recognised by their content alone, and Serialize
 * leaves them out.
 */
#include "foundations/localization/localized_item.h"

#include <algorithm>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace vantor {
namespace {

bool Occurs(std::string_view part, std::string_view text) {
  return text.find(part) != std::string_view::npos;
}

// A text not yet translated holds one of these marks, so that the tables can be searched for it and
// saving leaves it out. They are the content's convention, not work left undone here.
constexpr std::string_view kPlaceholderMarks[] = {"TODO", "ToDo"};

}  // namespace

TranslatedValue::TranslatedValue(Language textLanguage)
    : TranslatedValue(textLanguage,
                      std::string(kPlaceholderMarks[0]) + ": " + EnumName(textLanguage)) {}

TranslatedValue::TranslatedValue(Language textLanguage, std::string text)
    : language(textLanguage), value(std::move(text)) {}

// A mark counts anywhere in the text and with its exact case, so a finished text must not contain
// one or it will not be saved.
bool TranslatedValue::IsPlaceholder() const {
  return std::ranges::any_of(kPlaceholderMarks,
                             [&](std::string_view mark) { return Occurs(mark, value); });
}

DictionaryPtr TranslatedValue::Serialize() const {
  return MakeDictionary({{LanguageExtensions::ToSmall(language), value}});
}

void TranslatedValue::Describe(Fields& fields) {
  fields("language", language);
  fields("value", value);
}

// The range constructor builds one TranslatedValue from each language, so each starts with a
// placeholder.
LocalizedItem::LocalizedItem(std::string key, const std::vector<Language>& languages)
    : _key(std::move(key)), _values(languages.begin(), languages.end()) {}

LocalizedItem::LocalizedItem(std::string key, const Dictionary& values) : _key(std::move(key)) {
  Deserealize(values);
}

// The pointers lead into _values, so the map must not outlive the item or a change to its list,
// such as SetText adding a language.
std::map<Language, const TranslatedValue*> LocalizedItem::LocalizedValues() const {
  std::map<Language, const TranslatedValue*> byLanguage;
  for (const TranslatedValue& entry : _values) byLanguage[entry.language] = &entry;
  return byLanguage;
}

const TranslatedValue* LocalizedItem::GetValue(Language language) const {
  const auto found = std::ranges::find(_values, language, &TranslatedValue::language);
  return found == _values.end() ? nullptr : &*found;
}

void LocalizedItem::SetText(Language language, std::string text) {
  // Searching from the back replaces the entry that LocalizedValues shows. With English "a",
  // French "b", English "c", setting English to "d" changes "c" and leaves "a" alone.
  const auto last =
      std::ranges::find(_values.rbegin(), _values.rend(), language, &TranslatedValue::language);
  if (last == _values.rend()) {
    _values.emplace_back(language, std::move(text));
  } else {
    last->value = std::move(text);
  }
}

// An empty value is found in the key at least, so it matches every item.
bool LocalizedItem::Contains(std::string_view value) const {
  const auto holdsIt = [&](const TranslatedValue& entry) { return Occurs(value, entry.value); };
  return std::ranges::any_of(_values, holdsIt) || Occurs(value, _key);
}

DictionaryPtr LocalizedItem::Serialize() const {
  const DictionaryPtr texts = MakeDictionary();
  for (const TranslatedValue& entry : _values) {
    // Skipped before the check for doubles, so a placeholder beside a real text in the same
    // language is not reported.
    if (entry.IsPlaceholder()) continue;

    const std::string code = LanguageExtensions::ToSmall(entry.language);
    if (texts->Contains(code)) {
      Log::Error(Format("Item {0} lang {1} has double translation! check It!", entry.value, code));
    }
    texts->Set(code, entry.value);
  }
  return texts;
}

void LocalizedItem::Deserealize(const Dictionary& dictionary) {
  // Texts are merged through SetText, so languages absent from the dictionary keep what they had.
  for (const auto& [code, text] : dictionary) {
    SetText(LanguageExtensions::ToLanguage(code), text.ToString());
  }
}

void LocalizedItem::Describe(Fields& fields) {
  fields("key", _key);
  fields("values", _values);
}

// emplace keeps the first text of a repeated language, as GetValue does and LocalizedValues does
// not. The texts are copies, so Init must run again after the item changes.
void KzTools::LocalizedItem::Init() {
  _translated.clear();
  for (const TranslatedValue& entry : Values()) _translated.emplace(entry.language, entry.value);
}

}  // namespace vantor
