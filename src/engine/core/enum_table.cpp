/*
 * Scans the members in the order they were listed, so when two share a value, NameOf gives the
 * first one's name.
 */
#include "engine/core/enum_table.h"

#include "engine/core/text.h"

namespace vantor {

std::string EnumTable::NameOf(int32_t value) const {
  for (const Member& member : _members) {
    if (member.value == value) return std::string(member.name);
  }
  return std::to_string(value);
}

std::optional<int32_t> EnumTable::Find(std::string_view name, bool ignoreCase) const {
  for (const Member& member : _members) {
    if (ignoreCase ? EqualsIgnoreCase(member.name, name) : member.name == name) return member.value;
  }
  return std::nullopt;
}

// Advances the caller's view past the comma. "Left, Right" gives "Left" and leaves " Right"; the
// last name leaves an empty view.
std::string_view EnumTable::TakeName(std::string_view& names) {
  const size_t comma = names.find(',');
  const std::string_view name = Trim(names.substr(0, comma));
  names.remove_prefix(comma == std::string_view::npos ? names.size() : comma + 1);
  return name;
}

}  // namespace vantor
