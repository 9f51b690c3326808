#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/value.h"
#include "foundations/extensions/time_text.h"
#include "foundations/localization/translate.h"

namespace vantor {

// An object that shows its insides in debug texts.
class IInspectable {
 public:
  virtual ~IInspectable() = default;

  virtual Dictionary PublicFields() const = 0;
  virtual Dictionary PublicProperties() const { return {}; }
};

namespace KzToolBox {

using ExtensionMethods::GetDigitTimeString;
using ExtensionMethods::GetLocatizedInclination;
using ExtensionMethods::GetTimeString;

// "List(3): { 1 2 3}".
std::string ToStringF(const ValueList& list);
// The keys and then the values, each followed by a blank.
std::string ToStringF(const Dictionary& origin);
// A line for each field of an IInspectable; for anything else, its own text.
std::string ToStringF(const Value& obj, bool includeProperties);

// Colours the numbers of a rich text, but none inside its tags.
std::string ColorText(std::string_view text, const Color& color);
inline std::string Colorize(std::string_view text, const Color& color) {
  return ColorText(text, color);
}
// The opening colour tag.
std::string ColorToString(const Color& color);

// 32 lower-case hexadecimal digits.
std::string GetMD5Hash(std::string_view input);

// "1.234.567".
std::string ToDottedString(int32_t value);
// "1 234 567", or "1234.5k" when short.
std::string CurrencyFormat(int64_t val, bool isShort = false);

template <std::floating_point Real>
std::string CurrencyFormat(Real val, bool isShort = false) {
  return CurrencyFormat(Truncate<int64_t>(val), isShort);
}

}  // namespace KzToolBox

}  // namespace vantor
