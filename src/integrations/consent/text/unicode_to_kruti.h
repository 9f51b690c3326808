#pragma once

#include <string>
#include <string_view>

namespace vantor {

namespace UnicodeToKruti {

// Rewrites Devanagari for a legacy font that draws its signs in the order they are typed. Only
// punctuation has font codes so far and letters stay Unicode, so no Hindi text is shipped.
std::string Convert(std::string_view text);

}  // namespace UnicodeToKruti

}  // namespace vantor
