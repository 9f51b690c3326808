/*
 * Gives the rest of the program translated texts through one registered service, with the key
 * itself as the fallback. Translate tries a key and its numbered variants, and
 * GetLocatizedInclination builds on it by first choosing a key that fits a number's plural form.
 * The service and the variant index are shared by all callers.
 */
#include "foundations/localization/translate.h"

#include <cstdlib>

#include "engine/core/static_slot.h"
#include "foundations/extensions/random_draws.h"

namespace vantor::ExtensionMethods {
namespace {

StaticSlot<ILocalizationService> localization;
int32_t translateIndex = 1;

std::string_view RussianPluralSuffix(int32_t count) {
  // The remainder is taken before abs, which keeps even the smallest int32_t in range. By these
  // rules 21 gives "_1", 3 gives "_2", and 12, 25 and 0 give "_3".
  const int32_t lastTwoDigits = std::abs(count % 100);
  if (lastTwoDigits >= 11 && lastTwoDigits <= 14) return "_3";

  const int32_t lastDigit = lastTwoDigits % 10;
  if (lastDigit == 1) return "_1";
  return lastDigit >= 2 && lastDigit <= 4 ? "_2" : "_3";
}

std::string_view PluralSuffix(int32_t count) {
  if (!localization) return RussianPluralSuffix(count);

  const bool isOne = count == 1 || count == -1;
  switch (localization->CurrentLanguage()) {
    case Language::Russian:
      return RussianPluralSuffix(count);
    case Language::French:
      return isOne || count == 0 ? "_1" : "_3";
    case Language::Japanese:
    case Language::Korean:
    case Language::Thai:
    case Language::Turkish:
    case Language::ChineseSimplified:
      return "_3";
    default:
      return isOne ? "_1" : "_3";
  }
}

}  // namespace

Ref<ILocalizationService> Localization() { return localization; }

void SetLocalization(const Ref<ILocalizationService>& service) {
  // Drawn only while no service is set, so replacing one service by another keeps the variant. The
  // test must precede the assignment.
  if (!localization) translateIndex = 1 + GetRandom(2);
  localization = service;
}

int32_t TranslateIndex() { return translateIndex; }

std::string Translate(std::string_view key) {
  const std::string plain(key);
  if (!localization) return plain;

  std::string text;
  // For key "greet" and index 2 the order is "greet", "greet.2", "greet.1"; the last serves keys
  // that lack the drawn variant.
  const bool isFound =
      localization->TryLocalize(plain, text) ||
      localization->TryLocalize(plain + "." + std::to_string(translateIndex), text) ||
      localization->TryLocalize(plain + ".1", text);
  return isFound ? text : plain;
}

std::string GetLocatizedInclination(int32_t value, std::string_view key, bool withNumber) {
  const std::string word = Translate(InclinationKey(value, key));
  return withNumber ? std::to_string(value) + " " + word : word;
}

// In Russian, 3 with key "coin" gives "inclination_coin_2", while English gives
// "inclination_coin_3".
std::string InclinationKey(int32_t value, std::string_view key) {
  return std::string("inclination_").append(key).append(PluralSuffix(value));
}

}  // namespace vantor::ExtensionMethods
