#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/fields.h"

namespace vantor {

// Loading a field from content, or from a dictionary form.

void ReadPlain(const Source& source, bool& field);
void ReadPlain(const Source& source, int32_t& field);
void ReadPlain(const Source& source, int64_t& field);
void ReadPlain(const Source& source, float& field);
void ReadPlain(const Source& source, double& field);
void ReadPlain(const Source& source, std::string& field);
void ReadPlain(const Source& source, Value& field);
void ReadPlain(const Source& source, Vec2& field);
void ReadPlain(const Source& source, Vec3& field);
void ReadPlain(const Source& source, Vec4& field);
void ReadPlain(const Source& source, Quat& field);
void ReadPlain(const Source& source, Color& field);
int32_t ReadEnum(const Source& source, const EnumTable& table);

// The object that the source's "$type" names, or null when it has none.
std::shared_ptr<Authored> CreateNamedType(const Source& source);

template <class T>
std::shared_ptr<T> LoadNamedAsset(std::string_view path);

template <class T>
void Fields::Read(const Source& source, T& object) {
  Fields fields(Mode::Read);
  fields._source = &source;
  object.Describe(fields);
  fields.RejectUnknown();
  if constexpr (requires { object.AfterLoad(); }) object.AfterLoad();
}

template <class T>
void ReadInline(const Source& source, std::shared_ptr<T>& field) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (const auto named = CreateNamedType(source)) {
      field = std::dynamic_pointer_cast<T>(named);
      if (!field) source.Fail("is not a " + TypeName<T>());
      return Fields::Read(source, *named);
    }
  }
  if constexpr (std::is_default_constructible_v<T>) {
    if (!field || std::is_base_of_v<Asset, T>) field = std::make_shared<T>();
    ReadField(source, *field);
  } else {
    source.Fail("needs a \"$type\"");
  }
}

template <class T>
void ReadPointer(const Source& source, std::shared_ptr<T>& field) {
  if (source.Json().IsNull()) return field.reset();
  if constexpr (std::is_polymorphic_v<T>) {
    // A dictionary form may hold an object made in code as itself.
    if (auto held = source.Json().Try<std::shared_ptr<T>>()) return void(field = std::move(*held));
  }
  if constexpr (std::is_base_of_v<Asset, T>) {
    if (const auto path = source.Json().Try<std::string>()) {
      field = LoadNamedAsset<T>(*path);
      if (!field) source.Fail("there is no " + TypeName<T>() + " at \"" + *path + "\"");
      return;
    }
  }
  ReadInline(source, field);
}

template <class T>
void ReadField(const Source& source, T& field) {
  if constexpr (SelfReading<T>) {
    field.ReadContent(source);
  } else if constexpr (Described<T>) {
    Fields::Read(source, field);
  } else if constexpr (std::is_enum_v<T>) {
    field = static_cast<T>(ReadEnum(source, EnumTableOf(T{})));
  } else if constexpr (kIsInstanceOf<T, std::vector>) {
    field.clear();
    field.resize(source.Count());
    for (size_t i = 0; i < field.size(); ++i) ReadField(source.Element(i), field[i]);
  } else if constexpr (kIsInstanceOf<T, std::map>) {
    field.clear();
    for (const auto& entry : source.Members()) {
      ReadField(source.Member(entry.first), field[entry.first]);
    }
  } else if constexpr (kIsInstanceOf<T, std::optional>) {
    if (source.Json().IsNull()) return field.reset();
    ReadField(source, field.emplace());
  } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
    ReadPointer(source, field);
  } else if constexpr (kIsInstanceOf<T, Ref>) {
    using Target = typename T::Target;
    if (auto held = source.Json().Try<T>()) return void(field = *held);
    field = source.Json().IsNull()
                ? nullptr
                : dynamic_cast<Target*>(&source.Resolve(&IsInstance<Target>, typeid(Target)));
  } else {
    ReadPlain(source, field);
  }
}

}  // namespace vantor
