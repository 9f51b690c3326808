#pragma once

#include <memory>

#include "engine/content/fields.h"

namespace vantor {

// Copying a field into the same field of another object of its class, as a template's copy does.

// A new object of the same class; throws when that class is not a content type.
std::unique_ptr<Authored> CreateSameType(const Authored& original);

template <class T>
void Fields::Copy(const T& from, T& to, const CopyMap& copies) {
  Fields fields(Mode::Collect);
  // Collecting only takes the fields' addresses.
  const_cast<T&>(from).Describe(fields);
  fields._mode = Mode::Copy;
  fields._copies = &copies;
  to.Describe(fields);
  fields.ExpectEndedTogether();
  if constexpr (requires { to.AfterLoad(); }) to.AfterLoad();
}

template <class T>
std::shared_ptr<T> CopyInline(const T& original, const CopyMap& copies) {
  if constexpr (std::is_default_constructible_v<T>) {
    if (typeid(original) == typeid(T)) {
      auto copy = std::make_shared<T>();
      CopyField(original, *copy, copies);
      return copy;
    }
  }
  if constexpr (std::is_polymorphic_v<T>) {
    const auto& authored = dynamic_cast<const Authored&>(original);
    const std::shared_ptr<Authored> copy = CreateSameType(authored);
    Fields::Copy(authored, *copy, copies);
    return std::dynamic_pointer_cast<T>(copy);
  }
  return nullptr;
}

template <class T>
void CopyField(const T& from, T& to, const CopyMap& copies) {
  if constexpr (Described<T>) {
    Fields::Copy(from, to, copies);
  } else if constexpr (kIsInstanceOf<T, std::vector>) {
    to.clear();
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyField(from[i], to[i], copies);
  } else if constexpr (kIsInstanceOf<T, std::map>) {
    to.clear();
    for (const auto& [key, item] : from) CopyField(item, to[key], copies);
  } else if constexpr (kIsInstanceOf<T, std::optional>) {
    if (!from) return to.reset();
    CopyField(*from, to.emplace(), copies);
  } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
    if constexpr (std::is_base_of_v<Asset, typename T::element_type>) {
      to = from;
    } else {
      to = from ? CopyInline(*from, copies) : nullptr;
    }
  } else if constexpr (kIsInstanceOf<T, Ref>) {
    const auto copy = copies.find(dynamic_cast<const Object*>(from.Get()));
    to = copy == copies.end() ? from : T(dynamic_cast<typename T::Target*>(copy->second));
  } else {
    to = from;
  }
}

}  // namespace vantor
