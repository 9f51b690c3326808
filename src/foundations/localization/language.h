#pragma once

#include <string>
#include <string_view>

#include "engine/core/enum_table.h"

namespace vantor {

struct Locale;

// Catalan stands for Latin-American Spanish and Unknown for Brazilian Portuguese.
enum class Language {
  Afrikaans = 0,
  Catalan = 5,
  English = 10,
  French = 14,
  German = 15,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Polish = 27,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Thai = 36,
  Turkish = 37,
  ChineseSimplified = 40,
  Unknown = 43,
};
VANTOR_ENUM(Language, Afrikaans, Catalan, English, French, German, Italian, Japanese, Korean,
            Polish, Portuguese, Russian, Spanish, Thai, Turkish, ChineseSimplified, Unknown);

namespace LanguageExtensions {

// The code that names a language's table, such as "EN" or "PT-BR"; otherwise its lower-case name.
std::string ToSmall(Language language);
Language ToLanguage(std::string_view code);
// Its ISO 639 code, such as "pt"; empty for a language that the game does not offer.
std::string_view IsoCode(Language language);
// By member name in any case; Afrikaans when there is none.
Language GetUnknownLanguage(std::string_view text);

// A locale that is not recognised gives English.
Language FromLocale(const Locale& locale);
Language DeviceLanguage();

}  // namespace LanguageExtensions

}  // namespace vantor
