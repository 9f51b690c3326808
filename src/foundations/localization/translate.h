#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ref.h"

namespace vantor {

// Gives the texts of the game's language.
class ILocalizationService {
 public:
  virtual ~ILocalizationService() = default;

  // Empties the value when there is no such key.
  virtual bool TryLocalize(std::string_view key, std::string& value) const = 0;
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
// Which of those keys serves the count: "_1" for 1, 21 or 101, "_2" for 2 to 4, 22 or 103, and "_3"
// for the rest, the teens among them.
std::string InclinationKey(int32_t value, std::string_view key);

}  // namespace ExtensionMethods

}  // namespace vantor
