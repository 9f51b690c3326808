#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/errors.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/traits.h"

namespace vantor {

class Dictionary;
class Value;

using ValueList = std::vector<Value>;
using ListPtr = std::shared_ptr<ValueList>;
using DictionaryPtr = std::shared_ptr<Dictionary>;

// A member of an enumeration, together with its type.
struct EnumValue {
  const EnumTable* table = nullptr;
  int32_t number = 0;

  bool operator==(const EnumValue&) const = default;
};

// A plain value (a vector, a callback, a struct) carried as an object.
template <class T>
struct Boxed final : Object {
  explicit Boxed(T boxed) : value(std::move(boxed)) {}

  T value;
};

// A loosely typed value that remembers its kind. Lists, dictionaries and objects are shared, not
// copied, and an empty pointer of any sort becomes null.
class Value {
 public:
  enum class Kind { Null, Bool, Int32, Int64, Float, Double, Text, Enum, List, Dictionary, Object };

  Value() = default;
  Value(std::nullptr_t) {}
  template <std::same_as<bool> Bool>
  Value(Bool value) : _data(value) {}
  Value(int32_t value) : _data(value) {}
  Value(int64_t value) : _data(value) {}
  Value(size_t value) : _data(static_cast<int64_t>(value)) {}
  Value(float value) : _data(value) {}
  Value(double value) : _data(value) {}
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(EnumValue member) : _data(member) {}
  template <NamedEnum E>
  Value(E member) : _data(EnumValue{&EnumTableOf(member), static_cast<int32_t>(member)}) {}
  Value(ListPtr list);
  Value(DictionaryPtr dictionary);
  Value(Dictionary dictionary);
  Value(Vec2 vector);
  Value(Vec3 vector);
  Value(Color color);
  template <class T>
  Value(const std::shared_ptr<T>& object) {
    if (auto owner = std::dynamic_pointer_cast<Object>(object)) _data = Held{owner.get(), owner};
  }
  template <class T>
  Value(const Ref<T>& object) {
    if (object) _data = Held{object.template As<Object>(), nullptr};
  }

  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  // Not a constructor, since ValueList{list} would then be ambiguous to its reader.
  static Value List(ValueList items);
  template <class T>
  static Value Box(T value) {
    return Value(std::make_shared<Boxed<T>>(std::move(value)));
  }

  // A value whose object has been destroyed is null.
  Kind GetKind() const;
  bool IsNull() const { return GetKind() == Kind::Null; }

  // Typed reads are exact, but that an enumeration member also reads as int32_t. T is one of the
  // scalar types, std::string, an enumeration, EnumValue, ListPtr, DictionaryPtr, a shared_ptr or
  // Ref to the object's class, a base or an interface, or the type of a boxed value.
  template <class T>
  std::optional<T> Try() const;
  template <class T>
  bool Is() const {
    return Try<T>().has_value();
  }
  // Throws InvalidCastError.
  template <class T>
  T As() const {
    auto result = Try<T>();
    if (!result) ThrowBadCast(typeid(T));
    return *std::move(result);
  }

  // The text, list or dictionary held, without a copy; null for any other kind.
  template <class T>
    requires std::is_same_v<T, std::string> || std::is_same_v<T, ListPtr> ||
             std::is_same_v<T, DictionaryPtr>
  const T* Peek() const {
    return std::get_if<T>(&_data);
  }

  // Any of the four kinds of number, widened. Text read from a file has one kind of number, so
  // this is how to read a real from it.
  std::optional<double> Number() const;
  // Any kind of number that has no fraction and fits: 150 and 150.0 alike, but neither 1.5 nor
  // 1e300. How to read a whole number from a file.
  std::optional<int64_t> WholeNumber() const;
  Object* GetObject() const;

  // Null is empty, booleans are "True" and "False", reals take their shortest round-trip form.
  std::string ToString() const;

  // Lists and dictionaries compare by content, objects by identity.
  bool operator==(const Value& other) const;

 private:
  struct Held {
    Ref<Object> object;
    std::shared_ptr<Object> owner;

    bool operator==(const Held& other) const { return object == other.object; }
  };

  [[noreturn]] void ThrowBadCast(const std::type_info& wanted) const;

  std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, EnumValue,
               ListPtr, DictionaryPtr, Held>
      _data;
};

// Values by text key, in the order they were first put in. Setting a key that is there replaces its
// value in place, so a key that a JSON object repeats keeps its first place and its last value.
class Dictionary {
 public:
  using Entry = std::pair<std::string, Value>;

  Dictionary() = default;
  Dictionary(std::initializer_list<Entry> entries);

  size_t Count() const { return _entries.size(); }
  bool IsEmpty() const { return _entries.empty(); }
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  // Room for this many entries, so that adding them allocates once.
  void Reserve(size_t count) { _entries.reserve(count); }

  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  // Throws KeyNotFoundError.
  const Value& At(std::string_view key) const;

  // Adds the key or replaces its value in place.
  void Set(std::string_view key, Value value);
  // Throws ArgumentError when the key is already there.
  void Add(std::string_view key, Value value);
  // The keys after it move up one place.
  bool Remove(std::string_view key);
  void Clear();

  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  // Equal entries in the same order.
  bool operator==(const Dictionary& other) const { return _entries == other._entries; }

 private:
  // A place in the index: a position in _entries plus one, or 0 when free, and its key's hash.
  struct Slot {
    uint32_t position = 0;
    uint32_t hash = 0;
  };

  static constexpr size_t kAbsent = SIZE_MAX;

  size_t PositionOf(std::string_view key) const;
  void Append(std::string_view key, Value value);
  void Index(Slot slot);
  void Unindex(size_t position);
  void Grow();

  std::vector<Entry> _entries;
  // Open addressing with linear probing, so that a lookup takes the same time at any size. Empty
  // until the count first passes the few entries that a search goes through as quickly, and kept
  // from then on: a power of two at least twice the count.
  std::vector<Slot> _index;
};

DictionaryPtr MakeDictionary(std::initializer_list<Dictionary::Entry> entries = {});

template <class T>
std::optional<T> Value::Try() const {
  if constexpr (std::is_same_v<T, Value>) {
    return *this;
  } else if constexpr (std::is_enum_v<T>) {
    const auto* member = std::get_if<EnumValue>(&_data);
    if (member && member->table == &EnumTableOf(T{})) return static_cast<T>(member->number);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> ||
                       std::is_same_v<T, EnumValue> || std::is_same_v<T, ListPtr> ||
                       std::is_same_v<T, DictionaryPtr>) {
    if (const auto* exact = std::get_if<T>(&_data)) return *exact;
    if constexpr (std::is_same_v<T, int32_t>) {
      if (const auto* member = std::get_if<EnumValue>(&_data)) return member->number;
    }
  } else if constexpr (kIsInstanceOf<T, std::shared_ptr>) {
    if (auto* object = dynamic_cast<typename T::element_type*>(GetObject())) {
      if (auto owner = GetObject()->weak_from_this().lock()) return T(owner, object);
    }
  } else if constexpr (kIsInstanceOf<T, Ref>) {
    if (auto* object = dynamic_cast<typename T::Target*>(GetObject())) return T(object);
  } else {
    if (const auto* box = dynamic_cast<const Boxed<T>*>(GetObject())) return box->value;
  }
  return std::nullopt;
}

}  // namespace vantor
