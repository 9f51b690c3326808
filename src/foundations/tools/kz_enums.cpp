#include "foundations/tools/kz_enums.h"

#include <utility>

#include "engine/core/text.h"

namespace vantor::KzToolBox {

int32_t EnumSize(const EnumTable& type) { return static_cast<int32_t>(type.Members().size()); }

std::vector<int32_t> EnumValues(const EnumTable* enumType) {
  if (!enumType) return {};

  std::vector<int32_t> values;
  for (const EnumTable::Member& member : enumType->Members()) values.push_back(member.value);
  std::ranges::sort(values);
  return values;
}

std::vector<std::string> EnumToStringList(const EnumTable* enumType) {
  std::vector<std::string> names;
  for (const int32_t value : EnumValues(enumType)) names.push_back(enumType->NameOf(value));
  return names;
}

void EnumToObjectList(ValueList& list, const EnumTable* enumType) {
  const std::vector<std::string> names = EnumToStringList(enumType);
  list.assign(names.begin(), names.end());
}

std::optional<int32_t> ParseMember(const EnumTable& type, const Value& value) {
  const std::string text = value.ToString();
  if (const auto member = type.Find(text)) return member;

  const auto number = ParseInteger(text);
  if (!number || !std::in_range<int32_t>(*number)) return std::nullopt;
  return static_cast<int32_t>(*number);
}

int32_t EnumMath(const EnumTable& type, int32_t enumValue, int32_t shiftValue) {
  const int32_t size = EnumSize(type);
  const int32_t shifted = enumValue + shiftValue;
  if (shifted < 0) return shifted + size;
  return shifted >= size ? shifted - size : shifted;
}

}  // namespace vantor::KzToolBox
