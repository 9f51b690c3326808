#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/field_storing.h"
#include "engine/content/fields.h"

namespace vantor {

// Comparing a field with the same field of another object of its class, as tests of copying and
// storing do. What has no == is compared by its dictionary form.

template <class T>
std::vector<std::string> Fields::Differences(const T& a, const T& b) {
  Comparison comparison;
  CompareInto("", a, b, comparison);
  return std::move(comparison.differences);
}

template <class T>
void Fields::CompareInto(std::string path, const T& a, const T& b, Comparison& comparison) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (typeid(a) != typeid(b)) return comparison.differences.push_back(path + "$type");
  }
  Fields fields(Mode::Collect);
  // Collecting only takes the fields' addresses.
  const_cast<T&>(a).Describe(fields);
  fields._mode = Mode::Compare;
  fields._path = std::move(path);
  fields._comparison = &comparison;
  const_cast<T&>(b).Describe(fields);
  fields.ExpectEndedTogether();
}

template <class T>
void ComparePointers(const std::string& path, const std::shared_ptr<T>& a,
                     const std::shared_ptr<T>& b, Comparison& comparison) {
  if (a == b) return;
  if (!a || !b) return comparison.differences.push_back(path);
  if constexpr (std::is_base_of_v<Asset, T>) {
    // Assets that are loaded by path are shared.
    if (!a->AssetPath().empty() || !b->AssetPath().empty()) {
      if (a->AssetPath() != b->AssetPath()) comparison.differences.push_back(path);
      return;
    }
    if constexpr (!Described<T>) return comparison.differences.push_back(path);
  }
  if constexpr (requires { a->StoreContent(); }) {
    CompareField(path, *a, *b, comparison);
  } else if constexpr (std::is_base_of_v<Authored, T>) {
    Fields::CompareInto<Authored>(path + ".", *a, *b, comparison);
  } else if constexpr (!Described<T> && !IsStorable<T>()) {
    // Kept as itself, so only the same object will do.
    comparison.differences.push_back(path);
  } else {
    CompareField(path, *a, *b, comparison);
  }
}

template <class T>
void CompareField(const std::string& path, const T& a, const T& b, Comparison& comparison) {
  if constexpr (requires { a.StoreContent(); }) {
    if (!(a.StoreContent() == b.StoreContent())) comparison.differences.push_back(path);
  } else if constexpr (Described<T>) {
    Fields::CompareInto(path + ".", a, b, comparison);
  } else if constexpr (kIsInstanceOf<T, std::vector>) {
    if (a.size() != b.size()) return comparison.differences.push_back(path);
    for (size_t i = 0; i < a.size(); ++i) {
      CompareField(path + "." + std::to_string(i), a[i], b[i], comparison);
    }
  } else if constexpr (kIsInstanceOf<T, std::map>) {
    if (a.size() != b.size()) return comparison.differences.push_back(path);
    for (const auto& [key, element] : a) {
      const auto other = b.find(key);
      if (other == b.end()) return comparison.differences.push_back(path);
      CompareField(path + "." + key, element, other->second, comparison);
    }
  } else if constexpr (kIsInstanceOf<T, std::optional>) {
    if (a.has_value() != b.has_value()) return comparison.differences.push_back(path);
    if (a) CompareField(path, *a, *b, comparison);
  } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
    ComparePointers(path, a, b, comparison);
  } else if constexpr (kIsInstanceOf<T, Ref>) {
    if (a.Get() != b.Get()) comparison.differences.push_back(path);
  } else if constexpr (std::equality_comparable<T>) {
    if (!(a == b)) comparison.differences.push_back(path);
  } else {
    static_assert(IsStorable<T>(), "can be compared neither with == nor by its dictionary form");
    if (!(StoreField(a) == StoreField(b))) comparison.differences.push_back(path);
  }
}

}  // namespace vantor
