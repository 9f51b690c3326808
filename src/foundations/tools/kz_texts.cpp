/*
 * Builds debug texts from values and objects, colours numbers in rich text, hashes strings and
 * shortens amounts. The ToStringF for a Value picks the form to show, and MemberLines calls it
 * again for members that hold a list. ColorText takes its opening tag from ColorToString. No state
 * is kept between calls.
 */
#include "foundations/tools/kz_texts.h"

#include <openssl/evp.h>

#include <array>
#include <cstdlib>

#include "engine/core/text.h"
#include "foundations/extensions/number_text.h"
#include "foundations/extensions/rich_text.h"

namespace vantor::KzToolBox {
namespace {

// Null members are left out, so an object whose fields are all null still shows its type name and
// empty braces.
std::string MemberLines(const Dictionary& members, std::string_view indent) {
  std::string text;
  for (const auto& [name, value] : members) {
    if (value.IsNull()) continue;
    const std::string shown = value.Is<ListPtr>() ? ToStringF(value, false) : value.ToString();
    text += Format("\n{0}{1}: {2}", indent, name, shown);
  }
  return text;
}

}  // namespace

std::string ToStringF(const ValueList& list) {
  std::string text = "List(" + std::to_string(list.size()) + "): {";
  for (const Value& element : list) text += " " + (element.IsNull() ? "NULL" : element.ToString());
  return text + "}";
}

std::string ToStringF(const Dictionary& origin) {
  std::string keys;
  std::string values;
  for (const auto& [key, value] : origin) {
    keys += key + " ";
    values += value.ToString() + " ";
  }
  return keys + values;
}

std::string ToStringF(const Value& obj, bool includeProperties) {
  if (obj.IsNull()) return "Object is null";
  if (obj.Is<ListPtr>() || obj.Is<DictionaryPtr>()) return ToStringF(*obj.As<ListPtr>());

  const auto* inspectable = dynamic_cast<const IInspectable*>(obj.GetObject());
  const Dictionary fields = inspectable ? inspectable->PublicFields() : Dictionary();
  // An object without public fields ends here, even when includeProperties is set and it has
  // properties to show.
  if (fields.IsEmpty()) return obj.ToString();

  std::string text = TypeName(typeid(*inspectable)) + "\n{" + MemberLines(fields, "   ");
  if (includeProperties) text += MemberLines(inspectable->PublicProperties(), "    ");
  return text + "\n}\n";
}

// Tags are added only where a run of digits starts or ends outside markup. Commas and points never
// switch the state, so "Win 1,500 now" gets one pair of tags around 1,500. A number at the very
// end is closed after the loop.
std::string ColorText(std::string_view text, const Color& color) {
  std::string colored;
  int tagDepth = 0;
  bool isInNumber = false;
  for (const char character : text) {
    const bool isDigit = character >= '0' && character <= '9';
    if (character == '<') {
      ++tagDepth;
    } else if (character == '>') {
      --tagDepth;
    } else if (tagDepth == 0 && isDigit != isInNumber && character != ',' && character != '.') {
      colored += isDigit ? ColorToString(color) : "</color>";
      isInNumber = isDigit;
    }
    colored += character;
  }
  return isInNumber ? colored + "</color>" : colored;
}

std::string ColorToString(const Color& color) {
  return "<color=" + ToLower(ExtensionMethods::ToHex(color)) + ">";
}

std::string GetMD5Hash(std::string_view input) {
  std::array<unsigned char, 16> digest;
  if (!EVP_Digest(input.data(), input.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
    throw NotSupportedError("MD5 is not available");
  }

  std::string text;
  // Padding to two digits keeps the length fixed: the byte 10 gives "0A", not "A".
  for (const int32_t byte : digest) text += Format("{0:X2}", byte);
  return ToLower(text);
}

std::string ToDottedString(int32_t value) { return ExtensionMethods::GroupThousands(value, '.'); }

std::string CurrencyFormat(int64_t val, bool isShort) {
  if (!isShort || val / 1000 == 0) return ExtensionMethods::GroupThousands(val, ' ');

  // The rest is cut, not rounded: 1990 gives "1.9k" and 2000 gives "2k". The whole part carries
  // the sign, so abs turns -1500 into "-1.5k".
  const int64_t tenths = std::abs(val / 100 % 10);
  return std::to_string(val / 1000) + (tenths == 0 ? "" : "." + std::to_string(tenths)) + "k";
}

}  // namespace vantor::KzToolBox
