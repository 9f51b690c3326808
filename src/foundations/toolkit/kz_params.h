#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/value.h"

namespace vantor {

// A bag of arguments: values by position, values by key, and an id. A type argument T is anything
// that Value::Try reads. Bags are shared, so make one with New or Empty.
class KzParams : public Object {
 public:
  using NamedValues = std::vector<std::pair<Value, Value>>;

  explicit KzParams(bool empty = false) : _isEmpty(empty), _hasList(!empty) {}

  template <class... Args>
  static std::shared_ptr<KzParams> New(const Args&... values) {
    auto bag = std::make_shared<KzParams>();
    bag->Add(values...);
    return bag;
  }
  static std::shared_ptr<KzParams> Empty();
  std::shared_ptr<KzParams> Clone() const;

  // Building. An empty bag takes an id, turns ordinary on Add, and ignores the rest.
  KzParams& ID(Value id);
  // Skips nulls, and takes another bag's values in place of the bag.
  template <class... Args>
  KzParams& Add(const Args&... values) {
    return AddAll(ValueList{Value(values)...});
  }
  template <class... Args>
  KzParams& AddIf(bool condition, const Args&... values) {
    return condition ? Add(values...) : *this;
  }
  KzParams& AddByID(const Value& id, Value value);
  // Replaces all positional values of exactly this type.
  template <class T>
  KzParams& Set(const T& value) {
    if (_isEmpty) return *this;
    std::erase_if(_param, [](const Value& old) { return TypeOf(old) == TypeFor<T>(); });
    return Add(value);
  }
  KzParams& MergeID(const KzParams& other);
  KzParams& MergeNamed(const KzParams& other);
  KzParams& Merge(const KzParams& other);

  // Positional values. Past the end there is none; a negative index throws.
  int32_t Count() const { return static_cast<int32_t>(_param.size()); }
  ValueList GetParam();
  Value GetAt(int32_t index = 0) const;
  // The names of the distinct types, in order of first occurrence.
  std::vector<std::string> GetTypes() const;
  std::optional<std::string> GetTypeAt(int32_t index = 0) const;

  // A value of a derived class is found, once, whatever searchBaseTypes says.
  template <class T>
  std::vector<T> GetList(bool /*searchBaseTypes*/ = true) const {
    std::vector<T> list;
    for (const Value& value : _param) {
      if (auto match = Match<T>(value)) list.push_back(*std::move(match));
    }
    return list;
  }
  template <class T>
  T Get(int32_t index = 0, const Value& def = {}, bool searchBaseTypes = true) const {
    if (_isEmpty) return T{};
    const std::vector<T> list = GetList<T>(searchBaseTypes);
    return index >= 0 && index < std::ssize(list) ? list[index] : ExactOrDefault<T>(def);
  }
  template <class T>
  T GetLast(bool searchBaseTypes = true) const {
    const std::vector<T> list = GetList<T>(searchBaseTypes);
    return list.empty() ? T{} : list.back();
  }
  template <class T>
  bool Contains() const {
    return !GetList<T>().empty();
  }
  template <class T>
  bool Contains(const T& value, bool searchBaseTypes = false) const {
    const std::vector<T> list = GetList<T>(searchBaseTypes);
    return std::find(list.begin(), list.end(), value) != list.end();
  }

  bool _bool() const { return Get<bool>(); }
  std::string _string() const { return Get<std::string>(); }
  int32_t _int() const { return Get<int32_t>(); }
  float _float() const { return Get<float>(); }
  Vec2 _vector2() const { return Get<Vec2>(); }
  Vec3 _vector3() const { return Get<Vec3>(); }
  Vec4 _vector4() const { return Get<Vec4>(); }

  // The id and the named values. A wrong type or a missing key is logged and gives the default.
  bool HasID() const { return !_id.IsNull(); }
  template <class T>
  T GetID() const {
    if (HasID() && TypeOf(_id) != TypeFor<T>()) ReportWrongId(TypeFor<T>());
    return ExactOrDefault<T>(_id);
  }
  const NamedValues& NamedParam() const { return _namedParam; }
  bool ContainsByID(const Value& id) const;
  template <class T>
  bool TryGetByID(const Value& id, T& res, bool searchBaseTypes = true) const {
    const Value stored = Lookup(id);
    const bool mayMatch = searchBaseTypes || TypeOf(stored) == TypeFor<T>();
    const std::optional<T> match = mayMatch ? Match<T>(stored) : std::nullopt;
    if (!match) ReportWrongNamed(TypeFor<T>(), id, stored);
    res = match.value_or(T{});
    return match.has_value();
  }
  template <class T>
  T GetByID(const Value& id, const Value& def = {}, bool searchBaseTypes = true) const {
    T found{};
    return !_isEmpty && TryGetByID(id, found, searchBaseTypes) ? found : ExactOrDefault<T>(def);
  }

  std::string ToString() const override;

 private:
  // The name of a value's own type, and the name that values of exactly type T have.
  static std::string TypeOf(const Value& value);
  template <class T>
  static std::string TypeFor() {
    if constexpr (kIsInstanceOf<T, std::shared_ptr> && !std::is_same_v<T, ListPtr>) {
      return TypeName<typename T::element_type>();
    } else if constexpr (kIsInstanceOf<T, Ref>) {
      return TypeName<typename T::Target>();
    } else if constexpr (std::is_same_v<T, ListPtr>) {
      return TypeOf(Value::List({}));
    } else if constexpr (std::is_constructible_v<Value, T>) {
      return TypeOf(T{});
    } else {
      return TypeName<Boxed<T>>();
    }
  }

  template <class T>
  static std::optional<T> Match(const Value& value) {
    if (std::is_same_v<T, int32_t> && value.GetKind() == Value::Kind::Enum) return std::nullopt;
    return value.Try<T>();
  }
  template <class T>
  static T ExactOrDefault(const Value& value) {
    return TypeOf(value) == TypeFor<T>() ? value.As<T>() : T{};
  }

  KzParams& AddAll(const ValueList& values);
  void Append(ValueList values);
  Value Lookup(const Value& id) const;
  void ReportWrongId(const std::string& wanted) const;
  static void ReportWrongNamed(const std::string& wanted, const Value& id, const Value& stored);

  bool _isEmpty;
  bool _hasList;
  Value _id;
  ValueList _param;
  NamedValues _namedParam;
};

// The bag that stands for "no parameters".
class KzParamsEmpty : public KzParams {
 public:
  KzParamsEmpty() : KzParams(true) {}
};

}  // namespace vantor
