#include "engine/core/value.h"

#include <algorithm>

#include "engine/core/text.h"

namespace vantor {

Value::Value(const char* text) {
  if (text) _data = std::string(text);
}

Value::Value(std::string_view text) : _data(std::string(text)) {}

Value::Value(std::string text) : _data(std::move(text)) {}

Value::Value(ListPtr list) {
  if (list) _data = std::move(list);
}

Value::Value(DictionaryPtr dictionary) {
  if (dictionary) _data = std::move(dictionary);
}

Value::Value(Dictionary dictionary) : _data(std::make_shared<Dictionary>(std::move(dictionary))) {}

Value::Value(Vec2 vector) : Value(Box(vector)) {}

Value::Value(Vec3 vector) : Value(Box(vector)) {}

Value::Value(Color color) : Value(Box(color)) {}

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::List(ValueList items) { return std::make_shared<ValueList>(std::move(items)); }

Value::Kind Value::GetKind() const {
  const auto kind = static_cast<Kind>(_data.index());
  return kind == Kind::Object && !GetObject() ? Kind::Null : kind;
}

std::optional<double> Value::Number() const {
  if (const auto* number = std::get_if<int32_t>(&_data)) return *number;
  if (const auto* number = std::get_if<int64_t>(&_data)) return static_cast<double>(*number);
  if (const auto* number = std::get_if<float>(&_data)) return *number;
  return Try<double>();
}

Object* Value::GetObject() const {
  const auto* held = std::get_if<Held>(&_data);
  return held ? held->object.Get() : nullptr;
}

std::string Value::ToString() const {
  switch (GetKind()) {
    case Kind::Null:
      return "";
    case Kind::Bool:
      return As<bool>() ? "True" : "False";
    case Kind::Int32:
      return std::to_string(As<int32_t>());
    case Kind::Int64:
      return std::to_string(As<int64_t>());
    case Kind::Float:
      return RealToText(As<float>());
    case Kind::Double:
      return RealToText(As<double>());
    case Kind::Text:
      return As<std::string>();
    case Kind::Enum:
      return As<EnumValue>().table->NameOf(As<int32_t>());
    case Kind::List:
      return "List";
    case Kind::Dictionary:
      return "Dictionary";
    case Kind::Object:
      break;
  }
  if (const auto v = Try<Vec2>()) return Format("({0:F2}, {1:F2})", v->x, v->y);
  if (const auto v = Try<Vec3>()) return Format("({0:F2}, {1:F2}, {2:F2})", v->x, v->y, v->z);
  return GetObject()->ToString();
}

bool Value::operator==(const Value& other) const {
  if (GetKind() != other.GetKind()) return false;
  if (IsNull()) return true;
  if (const auto list = Try<ListPtr>()) return **list == *other.As<ListPtr>();
  if (const auto entries = Try<DictionaryPtr>()) return **entries == *other.As<DictionaryPtr>();
  return _data == other._data;
}

void Value::ThrowBadCast(const std::type_info& wanted) const {
  throw InvalidCastError("The value \"" + ToString() + "\" is not a " + TypeName(wanted));
}

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

const Value* Dictionary::Find(std::string_view key) const {
  for (const Entry& entry : _entries) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

Value* Dictionary::Find(std::string_view key) {
  return const_cast<Value*>(std::as_const(*this).Find(key));
}

const Value& Dictionary::At(std::string_view key) const {
  if (const Value* value = Find(key)) return *value;
  throw KeyNotFoundError("There is no key \"" + std::string(key) + "\"");
}

void Dictionary::Set(std::string_view key, Value value) {
  if (Value* existing = Find(key)) {
    *existing = std::move(value);
  } else {
    _entries.emplace_back(key, std::move(value));
  }
}

void Dictionary::Add(std::string_view key, Value value) {
  if (Contains(key)) throw ArgumentError("The key \"" + std::string(key) + "\" is already there");
  _entries.emplace_back(key, std::move(value));
}

bool Dictionary::Remove(std::string_view key) {
  const auto entry = std::find_if(_entries.begin(), _entries.end(),
                                  [key](const Entry& other) { return other.first == key; });
  if (entry == _entries.end()) return false;
  _entries.erase(entry);
  return true;
}

DictionaryPtr MakeDictionary(std::initializer_list<Dictionary::Entry> entries) {
  return std::make_shared<Dictionary>(entries);
}

}  // namespace vantor
