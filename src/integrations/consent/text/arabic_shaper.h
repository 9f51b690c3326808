#pragma once

#include <string>
#include <string_view>

namespace vantor {

// Prepares Arabic for labels, which run left to right and do not join letters: each letter becomes
// its presentation form, and each line is put in visual order.
namespace ArabicShaper {

// Tashkeel are the diacritics; Hindu numbers are the Arabic-Indic digits.
std::string Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers);

// For mixed scripts: words in a script with upper and lower case stay as typed. With `rtl`, the
// first run of words ends up on the right.
std::string Fix(std::string_view text, bool rtl);

}  // namespace ArabicShaper

}  // namespace vantor
