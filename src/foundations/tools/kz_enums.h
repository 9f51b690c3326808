#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/value.h"

// An enumeration's members are listed by ascending value; a position counts along that list.
namespace vantor::KzToolBox {

int32_t EnumSize(const EnumTable& type);

// A missing type has no members.
std::vector<int32_t> EnumValues(const EnumTable* enumType);
std::vector<std::string> EnumToStringList(const EnumTable* enumType);
inline std::vector<std::string> EnumToStringArray(const EnumTable* enumType) {
  return EnumToStringList(enumType);
}
// Replaces the list's elements with the members' names.
void EnumToObjectList(ValueList& list, const EnumTable* enumType);

template <class T>
std::vector<T> EnumToObjectList(const EnumTable* enumType) {
  std::vector<T> members;
  for (const int32_t value : EnumValues(enumType)) members.push_back(static_cast<T>(value));
  return members;
}

template <NamedEnum T>
std::vector<T> ListFromEnum() {
  return EnumToObjectList<T>(&EnumTableOf(T{}));
}

// Appends the members that the list lacks.
template <NamedEnum T>
std::vector<T>& AddEnumValues(std::vector<T>& source) {
  for (const T member : ListFromEnum<T>()) {
    if (std::ranges::count(source, member) == 0) source.push_back(member);
  }
  return source;
}

// The value's text as a member's exact name or as any number.
std::optional<int32_t> ParseMember(const EnumTable& type, const Value& value);

template <NamedEnum T>
bool Enamable(const Value& value) {
  return ParseMember(EnumTableOf(T{}), value).has_value();
}

template <NamedEnum T>
T ToEnum(const Value& value) {
  const auto member = ParseMember(EnumTableOf(T{}), value);
  if (!member) throw ArgumentError("'" + value.ToString() + "' is not a " + TypeName<T>());
  return static_cast<T>(*member);
}

// Shifts a position, wrapping around the ends once.
int32_t EnumMath(const EnumTable& type, int32_t enumValue, int32_t shiftValue);

template <NamedEnum T>
T EnumMath(int32_t enumValue, int32_t shiftValue) {
  return ListFromEnum<T>().at(EnumMath(EnumTableOf(T{}), enumValue, shiftValue));
}

}  // namespace vantor::KzToolBox
