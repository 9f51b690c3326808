#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/extensions/typed_reads.h"

namespace vantor {

// Typed reads of dictionary forms. A missing dictionary or key, or a value of another kind, reads
// as zero, empty or null.
namespace Stored {

inline bool Flag(const DictionaryPtr& data, std::string_view key) {
  return ExtensionsBase::Extract<bool>(data, key);
}

inline int64_t Whole(const DictionaryPtr& data, std::string_view key) {
  return ExtensionsBase::Extract<int64_t>(data, key);
}

inline double Real(const DictionaryPtr& data, std::string_view key) {
  return ExtensionsBase::Extract<double>(data, key);
}

inline std::string Text(const DictionaryPtr& data, std::string_view key) {
  return ExtensionsBase::Extract<std::string>(data, key);
}

inline DictionaryPtr Nested(const DictionaryPtr& data, std::string_view key) {
  return ExtensionsBase::Extract<DictionaryPtr>(data, key);
}

// Those elements of a list that are dictionaries.
std::vector<DictionaryPtr> NestedList(const DictionaryPtr& data, std::string_view key);

// A 32-bit count, stored as any kind of number or as text.
int32_t Count(const DictionaryPtr& data, std::string_view key);

// Enumerations are stored as their 64-bit number.
template <class Enum>
Enum Member(const DictionaryPtr& data, std::string_view key) {
  return static_cast<Enum>(static_cast<int32_t>(Whole(data, key)));
}

template <class Enum>
int64_t NumberOf(Enum member) {
  return static_cast<int64_t>(member);
}

}  // namespace Stored

}  // namespace vantor
