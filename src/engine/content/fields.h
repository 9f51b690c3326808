#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/content/authored.h"
#include "engine/content/field_range.h"
#include "engine/content/source.h"

namespace vantor {

// Originals to their copies, for the nodes and components of a subtree that is being copied.
using CopyMap = std::unordered_map<const Object*, Object*>;

class FieldVisitor;
struct Comparison {
  std::vector<std::string> differences;
};

template <class T>
concept Described = requires(T& object, Fields& fields) { object.Describe(fields); };

template <class T>
concept SelfReading = requires(T& object, const Source& source) { object.ReadContent(source); };

// Each operation on one field, by its kind; defined in the header of that operation.
template <class T>
void ReadField(const Source& source, T& field);
template <class T>
void CopyField(const T& from, T& to, const CopyMap& copies);
template <class T>
Value StoreField(const T& field);
template <class T>
void CompareField(const std::string& path, const T& a, const T& b, Comparison& comparison);
template <class T>
void VisitField(T& field, FieldVisitor& visitor);

// Whether the field has a dictionary form.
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
           std::is_same_v<T, Quat> || std::is_constructible_v<Value, const T&>;
  }
}

// Has a dictionary form, so that Describe may list it as a plain field.
template <class T>
concept Storable = IsStorable<T>();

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
// Absent fields keep their values, and null empties a pointer. A range may follow a field, as in
// fields("mass", _mass, AtLeast(0)): every number that it holds must lie within, or loading fails.
//
// The same list gives an object's dictionary form (Store), which the loader reads back, so that
// a field listed here is loaded, copied, stored and compared alike. That form never leaves
// memory when it holds a link to a node or an asset made in code, which it keeps as itself. A
// field of a kind that has no such form, such as calls bound in content, is listed with Unstored:
// listed plainly, it does not build.
//
// Copying and comparing walk two objects of one class side by side, so the list must not depend
// on an object's state; a walk that finds the two lists apart throws.
class Fields {
 public:
  template <Storable T>
  void operator()(std::string_view name, T& field, const FieldRange& range = {}) {
    List(name, field, range, /*isStored=*/true);
  }

  // A field that the dictionary form leaves out, so that a copy made through it keeps its default.
  template <class T>
  void Unstored(std::string_view name, T& field) {
    List(name, field, {}, /*isStored=*/false);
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

  // Loading: reads each listed field that the source has, and fails on any that it does not list.
  template <class T>
  static void Read(const Source& source, T& object);

  template <class T>
  static void Copy(const T& from, T& to, const CopyMap& copies);

  // The dictionary form: each stored field under its name, after "$type" when one is given.
  template <class T>
  static DictionaryPtr Store(const T& object, std::string_view typeName = {});

  // The paths of the fields in which two objects of one class differ, such as "price.amount" or
  // "items.2.count".
  template <class T>
  static std::vector<std::string> Differences(const T& a, const T& b);
  template <class T>
  static void CompareInto(std::string path, const T& a, const T& b, Comparison& comparison);

  // Hands every listed field, nested ones included, to the visitor.
  template <class T>
  static void Visit(T& object, FieldVisitor& visitor);

  // False when the object has no such operation.
  static bool Invoke(Authored& object, std::string_view operation, const Value& argument);

 private:
  enum class Mode { Read, Collect, Copy, Store, Compare, Visit, Invoke };

  // A field of the first object of a side-by-side walk.
  struct Listed {
    const void* field;
    const std::type_info* type;
    std::string_view name;
  };

  explicit Fields(Mode mode) : _mode(mode) {}

  template <class T>
  void List(std::string_view name, T& field, const FieldRange& range, bool isStored);
  // The other object's field of the same place in the walk.
  template <class T>
  const T& Counterpart(std::string_view name);
  void ExpectWalkedAlike(std::string_view name, const std::type_info& type) const;
  void ExpectEndedTogether() const;

  bool Take(std::string_view name);
  void RejectUnknown() const;

  Mode _mode;

  const Source* _source = nullptr;
  std::vector<const Value*> _taken;

  std::vector<Listed> _originals;
  size_t _next = 0;
  const CopyMap* _copies = nullptr;

  Dictionary* _stored = nullptr;
  std::string _path;
  Comparison* _comparison = nullptr;
  FieldVisitor* _visitor = nullptr;

  std::string_view _operation;
  const Value* _argument = nullptr;
  bool _wasInvoked = false;
};

template <class T>
void Fields::List(std::string_view name, T& field, const FieldRange& range, bool isStored) {
  switch (_mode) {
    case Mode::Read:
      if (Take(name)) {
        ReadField(_source->Member(name).Within(range), field);
      } else if (isStored && _source->IsWhole()) {
        _source->Fail("\"" + std::string(name) + "\" is missing from a whole dictionary form");
      }
      break;
    case Mode::Collect:
      _originals.push_back({&field, &typeid(T), name});
      break;
    case Mode::Copy:
      CopyField(Counterpart<T>(name), field, *_copies);
      break;
    case Mode::Store:
      if constexpr (IsStorable<T>()) {
        if (isStored) _stored->Set(name, StoreField(field));
      }
      break;
    case Mode::Compare:
      CompareField(_path + std::string(name), Counterpart<T>(name), field, *_comparison);
      break;
    case Mode::Visit:
      VisitField(field, *_visitor);
      break;
    case Mode::Invoke:
      break;
  }
}

template <class T>
const T& Fields::Counterpart(std::string_view name) {
  ExpectWalkedAlike(name, typeid(T));
  return *static_cast<const T*>(_originals[_next++].field);
}

}  // namespace vantor
