/*
 * Maps languages to table codes and ISO codes, and picks a language for a device's locale. One
 * table of rows serves the lookups in both directions, and what it lacks falls back to enum names,
 * to an empty code or to English, depending on the function.
 */
#include "foundations/localization/language.h"

#include "engine/core/text.h"
#include "engine/platform/platform.h"

namespace vantor::LanguageExtensions {
namespace {

struct LanguageRow {
  Language language;
  std::string_view code;
  std::string_view isoCode;
};

// Lookups take the first matching row, so the order matters where an ISO code repeats: "pt" must
// reach Portuguese before Unknown, and "es" Spanish before Catalan.
constexpr LanguageRow kLanguages[] = {
    {Language::English, "EN", "en"},
    {Language::French, "FR", "fr"},
    {Language::German, "DE", "de"},
    {Language::Italian, "IT", "it"},
    {Language::Japanese, "JA", "ja"},
    {Language::Korean, "KO", "ko"},
    {Language::Portuguese, "PT-EU", "pt"},
    {Language::Russian, "RU", "ru"},
    {Language::Spanish, "ES-EU", "es"},
    {Language::Thai, "TH", "th"},
    {Language::Turkish, "TR", "tr"},
    {Language::ChineseSimplified, "ZN", "zh"},
    // FromLocale picks these two by the country.
    {Language::Catalan, "ES-LATAM", "es"},
    {Language::Unknown, "PT-BR", "pt"},
};

}  // namespace

std::string ToSmall(Language language) {
  for (const LanguageRow& row : kLanguages) {
    if (row.language == language) return std::string(row.code);
  }
  return ToLower(EnumName(language));
}

// Codes are compared with their case, and the rest is tried as a member name. "polish" therefore
// gives Polish, which undoes ToSmall for a language with no row, while "en" is neither a code nor
// a name and gives Afrikaans.
Language ToLanguage(std::string_view code) {
  for (const LanguageRow& row : kLanguages) {
    if (row.code == code) return row.language;
  }
  return GetUnknownLanguage(code);
}

std::string_view IsoCode(Language language) {
  for (const LanguageRow& row : kLanguages) {
    if (row.language == language) return row.isoCode;
  }
  return {};
}

Language GetUnknownLanguage(std::string_view text) {
  return ParseEnum<Language>(text, /*ignoreCase=*/true).value_or(Language::Afrikaans);
}

Language FromLocale(const Locale& locale) {
  // The country cases must precede the table search, which sees only the language. Spanish with
  // country MX gives Catalan here, while ES or no country goes on to the table and gives Spanish.
  if (locale.language == "pt" && locale.country == "BR") return Language::Unknown;
  if (locale.language == "es" && !locale.country.empty() && locale.country != "ES") {
    return Language::Catalan;
  }
  for (const LanguageRow& row : kLanguages) {
    if (row.isoCode == locale.language) return row.language;
  }
  return Language::English;
}

Language DeviceLanguage() {
  return Platform::Exists() ? FromLocale(Platform::Current().Locale()) : Language::English;
}

}  // namespace vantor::LanguageExtensions
