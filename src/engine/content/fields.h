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

namespace vantor {

// Originals to their copies, for the nodes and components of a subtree that is being copied.
using CopyMap = std::unordered_map<const Object*, Object*>;

template <class T>
void ReadField(const Source& source, T& field);
template <class T>
void CopyField(const T& from, T& to, const CopyMap& copies);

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
      case Mode::Invoke:
        break;
    }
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

  // False when the object has no such operation.
  static bool Invoke(Authored& object, std::string_view operation, const Value& argument);

 private:
  enum class Mode { Read, Collect, Copy, Invoke };

  explicit Fields(Mode mode) : _mode(mode) {}

  bool Take(std::string_view name);
  void RejectUnknown() const;

  Mode _mode;

  const Source* _source = nullptr;
  std::vector<const Value*> _taken;

  std::vector<const void*> _originals;
  size_t _next = 0;
  const CopyMap* _copies = nullptr;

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

}  // namespace vantor
