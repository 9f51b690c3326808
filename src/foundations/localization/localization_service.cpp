/*
 * Chooses the language at construction and copies that language's texts into a lookup table by
 * key. The constructor registers the service for ExtensionMethods::Translate and then runs
 * Prepare; from there TryLocalize reads only the copied table. Serialize and Deserialize work on
 * the Localization component's items instead.
 */
#include "foundations/localization/localization_service.h"

#include <algorithm>

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text/line_breaker.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "foundations/extensions/service_extensions.h"

namespace vantor {

VANTOR_CONTENT_TYPE(LocalizationConfig);

void LocalizationConfig::Describe(Fields& fields) {
  fields("EditorLanguage", EditorLanguage);
  fields("AvailableLanguages", AvailableLanguages);
}

LocalizationService::LocalizationService(Ref<Localization> localization,
                                         std::shared_ptr<LocalizationConfig> config)
    : _config(ThrowIfNull(std::move(config))), _localization(ThrowIfNull(localization)) {
  ExtensionMethods::SetLocalization(this);
  Prepare();
}

// The output is cleared first, so a miss leaves it empty rather than holding an earlier text.
bool LocalizationService::TryLocalize(std::string_view key, std::string& value) const {
  value.clear();
  const auto found = _localizedKeys.find(key);
  if (key.empty() || found == _localizedKeys.end()) return false;
  value = found->second;
  return true;
}

// With the table empty each lookup misses, and Translate falls back to showing keys.
void LocalizationService::Dispose() { _localizedKeys.clear(); }

DictionaryPtr LocalizationService::Serialize() const {
  const DictionaryPtr table = MakeDictionary();
  for (const LocalizedItem& item : _localization->Items()) {
    // The first item with a key is exported, and later ones are only logged.
    if (table->Contains(item.Key())) {
      Log::Error("Localization/Serialize double key " + item.Key() + "!");
    } else {
      table->Add(item.Key(), item.Serialize());
    }
  }
  return table;
}

void LocalizationService::Deserialize(const Dictionary& dictionary) {
  std::vector<LocalizedItem>& items = _localization->Items();
  for (const auto& [key, value] : dictionary) {
    const auto texts = value.As<DictionaryPtr>();
    // Searched afresh for each key, because emplace_back may move the items and invalidate earlier
    // iterators. A known item keeps the languages that the dictionary does not mention.
    const auto item = std::ranges::find(items, key, &LocalizedItem::Key);
    if (item == items.end()) {
      items.emplace_back(key, *texts);
    } else {
      item->Deserealize(*texts);
    }
  }
}

void LocalizationService::Prepare() {
  const Language device = LanguageExtensions::DeviceLanguage();
  // A device set to Thai gets Thai only if the config lists it, and English otherwise.
  _language =
      std::ranges::count(_config->AvailableLanguages, device) > 0 ? device : Language::English;
  if (CanvasSystem::Exists()) {
    CanvasSystem::Current().LineBreaks().SetLanguage(LanguageExtensions::IsoCode(_language));
  }

  for (const LocalizedItem& item : _localization->Items()) {
    const auto texts = item.LocalizedValues();
    // The fallback is made for each item, so one missing translation shows in English amid the
    // chosen language. An item with neither text gets no entry, and its key is shown.
    const auto text = texts.find(texts.contains(_language) ? _language : Language::English);
    if (text != texts.end()) _localizedKeys[item.Key()] = text->second->value;
  }
}

}  // namespace vantor
