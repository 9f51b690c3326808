#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundations/localization/localization.h"
#include "foundations/localization/translate.h"
#include "foundations/static_config.h"

namespace vantor {

// The languages that the game offers.
struct LocalizationConfig : StaticConfig {
  void Describe(Fields& fields) override;

  // For tools that preview content; the game itself follows the device.
  Language EditorLanguage = Language::English;
  std::vector<Language> AvailableLanguages;
};

// Picks the language once and from then on answers ExtensionMethods::Translate.
class LocalizationService : public Object, public ILocalizationService {
 public:
  LocalizationService(Ref<Localization> localization, std::shared_ptr<LocalizationConfig> config);

  Language CurrentLanguage() const override { return _language; }
  bool TryLocalize(std::string_view key, std::string& value) const override;
  void Dispose();

  // The whole table, by key and then by language code. Importing does not change the shown texts.
  DictionaryPtr Serialize() const;
  void Deserialize(const Dictionary& dictionary);

 private:
  void Prepare();

  std::shared_ptr<LocalizationConfig> _config;
  Ref<Localization> _localization;
  Language _language = Language::English;
  std::map<std::string, std::string, std::less<>> _localizedKeys;
};

}  // namespace vantor
