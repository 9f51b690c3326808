#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "foundations/localization/language.h"

namespace vantor {

// Gives the texts of the game's language.
class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;

  // Empties the value when there is no such key.
  virtual bool TryLocalize(std::string_view key, std::string& value) const = 0;
  // The language of the texts, whose plural rule a count follows.
  virtual Language CurrentLanguage() const = 0;
};

namespace ExtensionMethods {

// The service behind Translate. Storing the first one draws this launch's TranslateIndex.
Ref<ILocalizationService> Localization();
void SetLocalization(const Ref<ILocalizationService>& service);
// Which numbered variant of a text is shown: 1 or 2.
int32_t TranslateIndex();

// The text of the key, of "<key>.<TranslateIndex>" or of "<key>.1"; failing all, the key itself.
std::string Translate(std::string_view key);

// The plural form for a count, from the keys "inclination_<key>_1", "_2" and "_3".
std::string GetLocatizedInclination(int32_t value, std::string_view key, bool withNumber = false);
// Which of those keys serves the count in the language of the stored service. Russian takes "_1"
// for 1, 21 or 101, "_2" for 2 to 4, 22 or 103, and "_3" for the rest, the teens among them; French
// "_1" for 0 and 1; Turkish and the Asian languages, with one form, always "_3"; the others "_1"
// for 1 alone and "_3" for the rest. With no service stored, the Russian rule.
std::string InclinationKey(int32_t value, std::string_view key);

}  // namespace ExtensionMethods

}  // namespace vantor
