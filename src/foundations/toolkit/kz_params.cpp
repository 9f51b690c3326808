/*
 * Builds and reads bags of arguments. Add ends in AddAll, which unpacks nested bags; named values
 * go through AddByID, which replaces the value of a known key and so keeps keys unique. While
 * _isEmpty is set, the builders other than ID and Add leave the bag as it is, and _hasList tells
 * ToString whether there is a list to print. Types are compared by the names that TypeOf gives.
 */
#include "foundations/toolkit/kz_params.h"

#include "engine/core/text.h"
#include "foundations/tools/kz_debug.h"
#include "foundations/tools/kz_texts.h"

namespace vantor {

namespace {

template <class T>
std::optional<T> ElementAt(const std::vector<T>& list, int32_t index) {
  if (index < 0) throw OutOfRangeError("The index is negative");
  return index < std::ssize(list) ? std::optional(list[index]) : std::nullopt;
}

auto FindKey(auto& named, const Value& id) {
  return std::find_if(named.begin(), named.end(),
                      [&](const auto& entry) { return entry.first == id; });
}

}  // namespace

std::shared_ptr<KzParams> KzParams::Empty() { return std::make_shared<KzParamsEmpty>(); }

// Merges into a new ordinary bag, so the clone of an empty bag keeps the id but accepts values.
std::shared_ptr<KzParams> KzParams::Clone() const {
  auto clone = New();
  clone->Merge(*this);
  return clone;
}

KzParams& KzParams::ID(Value id) {
  _id = std::move(id);
  return *this;
}

KzParams& KzParams::AddByID(const Value& id, Value value) {
  if (_isEmpty) return *this;
  // An empty bag has returned by now, so there even a null key passes without a throw.
  if (id.IsNull()) throw ArgumentNullError("key");
  if (const auto entry = FindKey(_namedParam, id); entry != _namedParam.end()) {
    entry->second = std::move(value);
  } else {
    _namedParam.emplace_back(id, std::move(value));
  }
  return *this;
}

KzParams& KzParams::MergeID(const KzParams& other) { return _isEmpty ? *this : ID(other._id); }

KzParams& KzParams::MergeNamed(const KzParams& other) {
  for (const auto& [id, value] : other._namedParam) AddByID(id, value);
  return *this;
}

// The other bag's id replaces this one even when it is null, its named values win over equal keys,
// and its positional values go to the end.
KzParams& KzParams::Merge(const KzParams& other) {
  if (!_isEmpty) MergeID(other).MergeNamed(other).Append(other._param);
  return *this;
}

// Asking for the list marks it as present, so from then on even an empty bag prints a list in
// ToString.
ValueList KzParams::GetParam() {
  _hasList = true;
  return _param;
}

Value KzParams::GetAt(int32_t index) const {
  return _isEmpty ? Value() : ElementAt(_param, index).value_or(Value());
}

std::vector<std::string> KzParams::GetTypes() const {
  std::vector<std::string> types;
  for (const Value& value : _param) {
    std::string type = TypeOf(value);
    if (std::find(types.begin(), types.end(), type) == types.end())
      types.push_back(std::move(type));
  }
  return types;
}

// The index counts distinct types, not values: for 1, 2 and "a", index 1 names the string type.
std::optional<std::string> KzParams::GetTypeAt(int32_t index) const {
  return _isEmpty ? std::nullopt : ElementAt(GetTypes(), index);
}

bool KzParams::ContainsByID(const Value& id) const {
  return FindKey(_namedParam, id) != _namedParam.end();
}

std::string KzParams::ToString() const {
  if (!_hasList) return "Param: NULL";
  const std::string list = KzToolBox::ToStringF(_param);
  return Format("Param: {0}", HasID() ? "{id='" + _id.ToString() + "'; " + list + "}" : list);
}

std::string KzParams::TypeOf(const Value& value) {
  // In the order of Value::Kind.
  constexpr const char* kNames[] = {"null",   "bool",   "int32", "int64", "float",
                                    "double", "string", "",      "List",  "Dictionary"};
  if (const auto member = value.Try<EnumValue>()) return std::string(member->table->TypeName());
  // Names the object's dynamic type, so a derived object does not pass for its base in exact
  // comparisons with TypeFor.
  if (const Object* object = value.GetObject()) return TypeName(typeid(*object));
  return kNames[static_cast<size_t>(value.GetKind())];
}

KzParams& KzParams::AddAll(const ValueList& values) {
  // Has to be cleared before the loop, because MergeNamed has no effect on a bag still marked
  // empty.
  _isEmpty = false;
  _hasList = true;
  for (const Value& value : values) {
    // A nested bag gives up its values but not its id. Nulls are dropped as well, so _param holds
    // neither nulls nor bags, and one level of unpacking is enough.
    if (const auto* bag = dynamic_cast<const KzParams*>(value.GetObject())) {
      MergeNamed(*bag).Append(bag->_param);
    } else if (!value.IsNull()) {
      _param.push_back(value);
    }
  }
  return *this;
}

// By value, since a bag may be added to itself.
void KzParams::Append(ValueList values) {
  std::move(values.begin(), values.end(), std::back_inserter(_param));
}

Value KzParams::Lookup(const Value& id) const {
  const auto entry = FindKey(_namedParam, id);
  return entry == _namedParam.end() ? Value() : entry->second;
}

void KzParams::ReportWrongId(const std::string& wanted) const {
  KzDebug::Error(DebugType::Params, "ID type mismatch: {0} (should be {1})", wanted, TypeOf(_id));
}

void KzParams::ReportWrongNamed(const std::string& wanted, const Value& id, const Value& stored) {
  // Lookup gives null both for a missing key and for a key stored with null, so both are logged as
  // missing.
  if (stored.IsNull()) {
    KzDebug::Warning(DebugType::Params, "missing parameter of type {0} with ID '{1}'", wanted, id);
  } else {
    KzDebug::Warning(DebugType::Params, "named parameter type mismatch: {0} {1} (should be {2})",
                     wanted, id, TypeOf(stored));
  }
}

}  // namespace vantor
