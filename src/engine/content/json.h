#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace vantor {

// Integer literals become int64_t and all other numbers double. Throws FormatError, with line and
// column, for text that is malformed, not UTF-8 or nested too deeply, and for an object that gives
// a key twice.
Value ParseJson(std::string_view text);

enum class JsonStyle { Indented, OneLine };

// Reals always carry a point or an exponent, so that they read back as reals. One that is not
// finite has no JSON form: indented text, which is what files hold, throws FormatError rather than
// print it, and one-line text, which goes to services and logs, prints it as null. Enumeration
// members print as numbers, objects as their text.
std::string PrintJson(const Value& value, JsonStyle style = JsonStyle::Indented);

}  // namespace vantor
