/*
 * Pairs an enumeration's values with their names at run time. The macro passes its member list
 * twice, once as text and once as values, and the constructor matches the two by position.
 * EnumName and ParseEnum find the table through argument-dependent lookup of EnumTableOf, so the
 * macro belongs in the namespace of the enumeration itself.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vantor {

// The names of one enumeration's members.
class EnumTable {
 public:
  struct Member {
    // A view into the text given to the constructor. The macro gives a string literal, which lasts
    // for the whole run; other text would have to outlive the table.
    std::string_view name;
    int32_t value;
  };

  template <class E>
  EnumTable(std::string_view typeName, std::string_view names, std::initializer_list<E> values)
      : _typeName(typeName) {
    for (E value : values) _members.push_back({TakeName(names), static_cast<int32_t>(value)});
  }

  std::string_view TypeName() const { return _typeName; }
  const std::vector<Member>& Members() const { return _members; }

  // The number as text when no member has it.
  std::string NameOf(int32_t value) const;
  std::optional<int32_t> Find(std::string_view name, bool ignoreCase = false) const;

 private:
  static std::string_view TakeName(std::string_view& names);

  std::string_view _typeName;
  std::vector<Member> _members;
};

// Gives an enumeration its name table. Use at namespace scope: VANTOR_ENUM(Side, Left, Right);
#define VANTOR_ENUM(Type, ...)                                                  \
  [[maybe_unused]] inline const ::vantor::EnumTable& EnumTableOf(Type) {        \
    using enum Type;                                                            \
    static const ::vantor::EnumTable table(#Type, #__VA_ARGS__, {__VA_ARGS__}); \
    return table;                                                               \
  }                                                                             \
  static_assert(std::is_enum_v<Type>)

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E member) { EnumTableOf(member); };

template <NamedEnum E>
std::string EnumName(E member) {
  return EnumTableOf(member).NameOf(static_cast<int32_t>(member));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, bool ignoreCase = false) {
  // The value of E{} plays no part; its type picks the overload.
  const auto value = EnumTableOf(E{}).Find(name, ignoreCase);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

}  // namespace vantor
