#pragma once

#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace vantor {

namespace detail {
int32_t ParseStoredEnum(const Value& stored, const EnumTable& table);
}

namespace ExtensionsBase {

// Reads one value of exactly type T. A missing key or a value of another kind silently gives T's
// default, so what went through JSON must be read as int64_t or double. Only an enumeration is
// strict: it must be stored as a member's name, in any case, or the read throws.
template <class T>
T Extract(const Dictionary& dictionary, std::string_view key) {
  const Value* stored = dictionary.Find(key);
  if (!stored) return T{};
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(detail::ParseStoredEnum(*stored, EnumTableOf(T{})));
  } else {
    return stored->Try<T>().value_or(T{});
  }
}

template <class T>
T Extract(const DictionaryPtr& dictionary, std::string_view key) {
  return dictionary ? Extract<T>(*dictionary, key) : T{};
}

inline bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

}  // namespace ExtensionsBase

namespace ExtensionMethods {

// The index counts only the parameters that are a T; with too few of them, T's default.
template <class T>
T Get(const ValueList& parameters, int index = 0) {
  for (const Value& parameter : parameters) {
    if (std::is_same_v<T, int32_t> && parameter.GetKind() == Value::Kind::Enum) continue;
    if (parameter.IsNull()) continue;
    auto match = parameter.Try<T>();
    if (match && index-- == 0) return *std::move(match);
  }
  if constexpr (std::is_same_v<T, vantor::Color>) {
    return kTransparent;
  } else {
    return T{};
  }
}

inline int32_t Int(const ValueList& parameters) { return Get<int32_t>(parameters); }
inline std::string Str(const ValueList& parameters) { return Get<std::string>(parameters); }

}  // namespace ExtensionMethods

}  // namespace vantor
