#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/authored.h"
#include "engine/content/source.h"
#include "engine/core/errors.h"

namespace vantor {

// Originals to their copies, for the nodes and components of a subtree that is being copied.
using CopyMap = std::unordered_map<const Object*, Object*>;

template <class T>
void ReadField(const Source& source, T& field);
template <class T>
void CopyField(const T& from, T& to, const CopyMap& copies);
template <class T>
constexpr bool IsStorable();
template <class T>
Value StoreField(const T& field);
struct Comparison {
  std::vector<std::string> differences;
};
template <class T>
void CompareField(const std::string& path, const T& a, const T& b, Comparison& comparison);
template <class T>
void VaryField(T& field, int& seed);

// What a Describe function lists an object's fields to. Include "engine/content/content.h" to use
// it. A field may be:
//
//   bool, int32_t, int64_t, float, double, std::string, Value
//   an enumeration with a name table     "Name"
//   Vec2, Vec3, Vec4                     [x, y, z]
//   Quat                                 [pitch, yaw, roll]
//   Color                                "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
//   a class with Describe                {...}
//   a class with ReadContent(Source)     whatever that reads; copied by assignment
//   std::vector, std::optional, std::map with text keys
//   std::shared_ptr to an Asset          "resource/path" or {...}; copies share it
//   std::shared_ptr to anything else     {...}, with "$type" for a derived class; copied deeply
//   Ref to a node or component           "NodeName", "A/B", ".", ".." or "@template/path"
//
// Absent fields keep their values, and null empties a pointer.
//
// The same list gives an object's dictionary form (Store), which the loader reads back, so that
// a field listed here is loaded, copied, stored and compared alike. That form never leaves
// memory when it holds a link to a node or an asset made in code, which it keeps as itself. A
// field of a kind that has no such form, such as calls bound in content, is listed with Unstored,
// and storing one that is not throws.
class Fields {
 public:
  template <class T>
  void operator()(std::string_view name, T& field) {
    switch (_mode) {
      case Mode::Read:
        if (Take(name)) ReadField(_source->Member(name), field);
        break;
      case Mode::Collect:
        _originals.push_back(&field);
        break;
      case Mode::Copy:
        CopyField(*static_cast<const T*>(_originals.at(_next++)), field, *_copies);
        break;
      case Mode::Store:
        if constexpr (IsStorable<T>()) {
          _stored->Set(name, StoreField(field));
        } else {
          throw InvalidOperationError("\"" + std::string(name) +
                                      "\" has no dictionary form: list it with Unstored");
        }
        break;
      case Mode::Compare:
        CompareField(_path + std::string(name), *static_cast<const T*>(_originals.at(_next++)),
                     field, *_comparison);
        break;
      case Mode::Vary:
        VaryField(field, *_seed);
        break;
      case Mode::Invoke:
        break;
    }
  }

  // A field that the dictionary form leaves out, so that a copy made through it keeps its default.
  template <class T>
  void Unstored(std::string_view name, T& field) {
    if (_mode != Mode::Store) (*this)(name, field);
  }

  // Offers an operation to animation events and to events bound in content. The action takes
  // nothing or the event's argument as a Value.
  template <class Action>
  void Operation(std::string_view name, Action action) {
    if (_mode != Mode::Invoke || _wasInvoked || name != _operation) return;
    _wasInvoked = true;
    if constexpr (std::is_invocable_v<Action>) {
      action();
    } else {
      action(*_argument);
    }
  }

  template <class T>
  static void Read(const Source& source, T& object) {
    Fields fields(Mode::Read);
    fields._source = &source;
    object.Describe(fields);
    fields.RejectUnknown();
    if constexpr (requires { object.AfterLoad(); }) object.AfterLoad();
  }

  template <class T>
  static void Copy(const T& from, T& to, const CopyMap& copies) {
    Fields fields(Mode::Collect);
    // Collecting only takes the fields' addresses.
    const_cast<T&>(from).Describe(fields);
    fields._mode = Mode::Copy;
    fields._copies = &copies;
    to.Describe(fields);
    if constexpr (requires { to.AfterLoad(); }) to.AfterLoad();
  }

  // The dictionary form: each stored field under its name, after "$type" when one is given.
  template <class T>
  static DictionaryPtr Store(const T& object, std::string_view typeName = {}) {
    Fields fields(Mode::Store);
    auto stored = std::make_shared<Dictionary>();
    if (!typeName.empty()) stored->Set("$type", std::string(typeName));
    fields._stored = stored.get();
    // Storing only reads the fields.
    const_cast<T&>(object).Describe(fields);
    return stored;
  }

  // The paths of the fields in which two objects of one class differ, such as "price.amount" or
  // "items.2.count".
  template <class T>
  static std::vector<std::string> Differences(const T& a, const T& b) {
    Comparison comparison;
    CompareInto("", a, b, comparison);
    return std::move(comparison.differences);
  }
  template <class T>
  static void CompareInto(std::string path, const T& a, const T& b, Comparison& comparison) {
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
  }

  // Gives every listed field a value unlike the one it has, nested objects and one element of
  // each list included, as far as the field's kind allows; serves tests of copying and storing.
  // Seed makes the values differ from one field to the next.
  template <class T>
  static void Vary(T& object, int& seed) {
    Fields fields(Mode::Vary);
    fields._seed = &seed;
    object.Describe(fields);
    if constexpr (requires { object.AfterLoad(); }) object.AfterLoad();
  }

  // False when the object has no such operation.
  static bool Invoke(Authored& object, std::string_view operation, const Value& argument);

 private:
  enum class Mode { Read, Collect, Copy, Store, Compare, Vary, Invoke };

  explicit Fields(Mode mode) : _mode(mode) {}

  bool Take(std::string_view name);
  void RejectUnknown() const;

  Mode _mode;

  const Source* _source = nullptr;
  std::vector<const Value*> _taken;

  std::vector<const void*> _originals;
  size_t _next = 0;
  const CopyMap* _copies = nullptr;

  Dictionary* _stored = nullptr;
  std::string _path;
  Comparison* _comparison = nullptr;
  int* _seed = nullptr;

  std::string_view _operation;
  const Value* _argument = nullptr;
  bool _wasInvoked = false;
};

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
// A new object of the same class; throws when that class is not a content type.
std::unique_ptr<Authored> CreateSameType(const Authored& original);

template <class T>
std::shared_ptr<T> LoadNamedAsset(std::string_view path);

template <class T>
concept Described = requires(T& object, Fields& fields) { object.Describe(fields); };

template <class T>
concept SelfReading = requires(T& object, const Source& source) { object.ReadContent(source); };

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

template <class T>
constexpr bool IsStorable() {
  if constexpr (requires(const T& field) { field.StoreContent(); }) {
    return true;
  } else if constexpr (SelfReading<T>) {
    return false;
  } else if constexpr (Described<T> || std::is_enum_v<T>) {
    return true;
  } else if constexpr (kIsInstanceOf<T, std::vector> || kIsInstanceOf<T, std::optional>) {
    return IsStorable<typename T::value_type>();
  } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
    // A polymorphic object that has no form of its own is kept as itself.
    using Target = typename T::element_type;
    return std::is_base_of_v<Asset, Target> || std::is_polymorphic_v<Target> ||
           IsStorable<Target>();
  } else if constexpr (kIsInstanceOf<T, std::map>) {
    return IsStorable<typename T::mapped_type>();
  } else {
    return std::is_same_v<T, int32_t> || std::is_same_v<T, float> || std::is_same_v<T, Color> ||
           std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> ||
           std::is_constructible_v<Value, const T&>;
  }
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
  } else if constexpr (std::is_constructible_v<Value, const T&>) {
    // Plain values, and links to nodes, which only this run knows, as themselves.
    return field;
  } else {
    return nullptr;
  }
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
  }
}

// One of the content types that are a T, picked by the seed; null when there is none.
template <class T>
std::shared_ptr<Authored> CreateSomeType(int seed) {
  std::vector<std::shared_ptr<Authored>> candidates;
  for (const std::string& name : ContentTypes::Names()) {
    std::shared_ptr<Authored> made = ContentTypes::Create(name);
    if (dynamic_cast<T*>(made.get())) candidates.push_back(std::move(made));
  }
  return candidates.empty() ? nullptr : candidates[seed % candidates.size()];
}

template <class T>
void VaryField(T& field, int& seed) {
  ++seed;
  if constexpr (SelfReading<T>) {
    // Its own reading decides what it may hold.
  } else if constexpr (Described<T>) {
    Fields::Vary(field, seed);
  } else if constexpr (std::is_enum_v<T>) {
    const auto& members = EnumTableOf(T{}).Members();
    for (size_t i = 0; i < members.size(); ++i) {
      const auto& member = members[(i + seed) % members.size()];
      if (member.value != static_cast<int32_t>(field)) return void(field = T(member.value));
    }
  } else if constexpr (kIsInstanceOf<T, std::vector>) {
    VaryField(field.emplace_back(), seed);
  } else if constexpr (kIsInstanceOf<T, std::optional>) {
    VaryField(field ? *field : field.emplace(), seed);
  } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
    using Target = typename T::element_type;
    if constexpr (std::is_abstract_v<Target> && std::is_base_of_v<Authored, Target>) {
      if (!field) field = std::dynamic_pointer_cast<Target>(CreateSomeType<Target>(seed));
      if (field) VaryField(*field, seed);
    } else if constexpr (std::is_default_constructible_v<Target>) {
      if (!field) field = std::make_shared<Target>();
      // An asset loaded by path is shared with the rest of the game.
      if constexpr (std::is_base_of_v<Asset, Target>) {
        if (!field->AssetPath().empty()) return;
      }
      VaryField(*field, seed);
    }
  } else if constexpr (std::is_same_v<T, bool>) {
    field = !field;
  } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
    field = static_cast<T>(field + seed);
  } else if constexpr (std::is_same_v<T, std::string>) {
    field += "~" + std::to_string(seed);
  } else if constexpr (std::is_same_v<T, Color>) {
    field = Color{field.r > 0.5f ? 0.25f : 0.75f, field.g > 0.5f ? 0.125f : 0.625f,
                  field.b > 0.5f ? 0.375f : 0.875f, field.a > 0.5f ? 0.5f : 1.0f};
  } else if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3> ||
                       std::is_same_v<T, Vec4>) {
    for (int i = 0; i < T::length(); ++i) field[i] += static_cast<float>(seed + i);
  } else if constexpr (std::is_same_v<T, Value>) {
    field = "~" + std::to_string(seed);
  }
  // Links to nodes and other kinds keep their values.
}

}  // namespace vantor
