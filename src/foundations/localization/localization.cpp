/*
 * Fills the scene's translation table from a folder of JSON files, one for each language. Items
 * triggers ReadFolder once, which merges the files into the items by key; ReadText instead opens
 * just the files it needs and leaves no state behind. Both read through ReadLanguageFile inside
 * Guarded.
 */
#include "foundations/localization/localization.h"

#include <fmt/core.h>

#include <unordered_map>
#include <utility>

#include "engine/content/content.h"
#include "engine/core/log.h"

namespace vantor {
namespace {

struct LanguageFile {
  Language language = Language::English;
  std::map<std::string, std::string> texts;
};

LanguageFile ReadLanguageFile(const std::string& path) {
  const Value json = Content::ReadJson(path).value_or(Value());
  const Source source(json, path + ".json");
  // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the code.
  const std::string code = path.substr(path.rfind('/') + 1);

  LanguageFile file{LanguageExtensions::ToLanguage(code)};
  // ToLanguage gives a language even for unknown names, so only converting back reveals them: "en"
  // becomes Afrikaans, whose code "afrikaans" differs from "en".
  if (LanguageExtensions::ToSmall(file.language) != code)
    source.Fail("is not named by a language code");
  ReadField(source, file.texts);
  return file;
}

}  // namespace

VANTOR_CONTENT_TYPE(Localization);

std::vector<LocalizedItem>& Localization::Items() {
  // The flag is set before reading, so the folder is tried only once, even if ReadFolder throws.
  if (!std::exchange(_isFolderRead, true) && !_folder.empty()) ReadFolder();
  return _items;
}

void Localization::Describe(Fields& fields) {
  fields("items", _items);
  fields("folder", _folder);
}

std::string Localization::ReadText(Language language, const std::string& key,
                                   std::string_view folder) {
  for (const Language each : {language, Language::English}) {
    const std::string path = fmt::format("{}/{}", folder, LanguageExtensions::ToSmall(each));
    if (!Content::FindFile(path, ".json")) continue;
    LanguageFile file;
    // When reading throws, the assignment never happens and the texts stay empty, so the search
    // moves on to English.
    Guarded([&] { file = ReadLanguageFile(path); });
    if (const auto text = file.texts.find(key); text != file.texts.end()) return text->second;
  }
  return key;
}

void Localization::ReadFolder() {
  std::unordered_map<std::string, size_t> indexOfKey;
  for (size_t i = 0; i < _items.size(); ++i) indexOfKey[_items[i].Key()] = i;

  for (const std::string& path : Content::List(_folder, ".json")) {
    // A slip in one translation must not cost the players of the others their texts.
    LanguageFile file;
    Guarded([&] { file = ReadLanguageFile(path); });

    for (auto& [key, text] : file.texts) {
      // The current size is the index that a new item is about to get. For a known key emplace
      // keeps the old index, and the file's text goes to the existing item.
      const auto [entry, isNew] = indexOfKey.emplace(key, _items.size());
      if (isNew) _items.emplace_back().SetKey(key);
      _items[entry->second].SetText(file.language, std::move(text));
    }
  }
}

}  // namespace vantor
