#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"

namespace vantor {

// The dictionary form of a field, which reading gives back.

template <class T>
DictionaryPtr Fields::Store(const T& object, std::string_view typeName) {
  Fields fields(Mode::Store);
  auto stored = std::make_shared<Dictionary>();
  if (!typeName.empty()) stored->Set("$type", std::string(typeName));
  fields._stored = stored.get();
  // Storing only reads the fields.
  const_cast<T&>(object).Describe(fields);
  return stored;
}

template <class T>
Value StorePointer(const std::shared_ptr<T>& field) {
  if (!field) return nullptr;
  if constexpr (std::is_base_of_v<Asset, T>) {
    if (!field->AssetPath().empty()) return field->AssetPath();
    // One made in code, which only this run knows, is kept as itself.
    if constexpr (!Described<T>) return Value(field);
  }
  if constexpr (std::is_base_of_v<Authored, T>) {
    if (typeid(*field) != typeid(T)) {
      auto& authored = dynamic_cast<const Authored&>(*field);
      return Fields::Store(authored, TypeName(typeid(authored)));
    }
  }
  if constexpr (IsStorable<T>()) {
    return StoreField(*field);
  } else {
    return Value(field);
  }
}

template <class T>
Value StoreField(const T& field) {
  static_assert(IsStorable<T>(), "has no dictionary form");
  if constexpr (requires { field.StoreContent(); }) {
    return field.StoreContent();
  } else if constexpr (Described<T>) {
    return Fields::Store(field);
  } else if constexpr (std::is_enum_v<T>) {
    return EnumTableOf(T{}).NameOf(static_cast<int32_t>(field));
  } else if constexpr (kIsInstanceOf<T, std::vector>) {
    ValueList list;
    list.reserve(field.size());
    for (const auto& element : field) list.push_back(StoreField(element));
    return Value::List(std::move(list));
  } else if constexpr (kIsInstanceOf<T, std::map>) {
    auto dictionary = std::make_shared<Dictionary>();
    for (const auto& [key, element] : field) dictionary->Set(key, StoreField(element));
    return dictionary;
  } else if constexpr (kIsInstanceOf<T, std::optional>) {
    return field ? StoreField(*field) : Value();
  } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
    return StorePointer(field);
  } else if constexpr (std::is_same_v<T, int32_t>) {
    return static_cast<int64_t>(field);
  } else if constexpr (std::is_same_v<T, float>) {
    return static_cast<double>(field);
  } else if constexpr (std::is_same_v<T, Color>) {
    return StoreField(std::vector<float>{field.r, field.g, field.b, field.a});
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                       std::is_same_v<T, Vec4>) {
    std::vector<float> components;
    for (int i = 0; i < T::length(); ++i) components.push_back(field[i]);
    return StoreField(components);
  } else if constexpr (std::is_same_v<T, Quat>) {
    return StoreField(ToEuler(field));
  } else {
    // Plain values, and links to nodes, which only this run knows, as themselves.
    return field;
  }
}

}  // namespace vantor
