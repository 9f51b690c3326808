/*
 * Holds loosely typed values in a variant and keeps values by text key in insertion order. Every
 * lookup by key goes through PositionOf, which scans the entries while there is no index and
 * probes the hash index once there is one. Append builds that index at the ninth entry. From then
 * on the entries and the index must change together, since each slot stores an entry's position
 * plus one.
 */
#include "engine/core/value.h"

#include <algorithm>
#include <bit>
#include <cmath>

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
  // Relies on Kind listing its members in the same order as the variant's alternatives; a new kind
  // has to go at the same place in both.
  const auto kind = static_cast<Kind>(_data.index());
  return kind == Kind::Object && !GetObject() ? Kind::Null : kind;
}

std::optional<double> Value::Number() const {
  if (const auto* number = std::get_if<int32_t>(&_data)) return *number;
  if (const auto* number = std::get_if<int64_t>(&_data)) return static_cast<double>(*number);
  if (const auto* number = std::get_if<float>(&_data)) return *number;
  return Try<double>();
}

std::optional<int64_t> Value::WholeNumber() const {
  if (const auto* number = std::get_if<int32_t>(&_data)) return *number;
  // Returned before the detour through double, which would round whole numbers beyond 2^53, such
  // as 9007199254740993.
  if (const auto* number = std::get_if<int64_t>(&_data)) return *number;
  const std::optional<double> real = Number();
  // 2^63, the first real past the last int64_t; NaN fails every comparison.
  constexpr double kPastLast = 9223372036854775808.0;
  if (!real || !(*real >= -kPastLast && *real < kPastLast) || std::trunc(*real) != *real) {
    return std::nullopt;
  }
  return static_cast<int64_t>(*real);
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
  // Not null here: GetKind reports a destroyed object as Null, which has already returned.
  return GetObject()->ToString();
}

bool Value::operator==(const Value& other) const {
  // Kinds must match exactly, so an int32_t 5 does not equal an int64_t 5 or 5.0. Two values whose
  // objects are gone are equal, both being null.
  if (GetKind() != other.GetKind()) return false;
  if (IsNull()) return true;
  // Compares what the pointers lead to, since the variant's own comparison would only tell whether
  // both share one list.
  if (const auto list = Try<ListPtr>()) return **list == *other.As<ListPtr>();
  if (const auto entries = Try<DictionaryPtr>()) return **entries == *other.As<DictionaryPtr>();
  return _data == other._data;
}

void Value::ThrowBadCast(const std::type_info& wanted) const {
  throw InvalidCastError("The value \"" + ToString() + "\" is not a " + TypeName(wanted));
}

namespace {

// Up to this many entries, comparing each key costs less than hashing one.
constexpr size_t kMostUnindexed = 8;

// Cutting the hash to 32 bits can only add collisions, which PositionOf settles by comparing the
// keys.
uint32_t HashOf(std::string_view key) {
  return static_cast<uint32_t>(std::hash<std::string_view>{}(key));
}

}  // namespace

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
  _entries.reserve(entries.size());
  // Set rather than Add, so a key repeated in the braces keeps its first place and takes its last
  // value instead of throwing.
  for (const auto& [key, value] : entries) Set(key, value);
}

const Value* Dictionary::Find(std::string_view key) const {
  const size_t position = PositionOf(key);
  return position == kAbsent ? nullptr : &_entries[position].second;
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
    Append(key, std::move(value));
  }
}

void Dictionary::Add(std::string_view key, Value value) {
  if (Contains(key)) throw ArgumentError("The key \"" + std::string(key) + "\" is already there");
  Append(key, std::move(value));
}

bool Dictionary::Remove(std::string_view key) {
  const size_t position = PositionOf(key);
  if (position == kAbsent) return false;
  // Has to run before the erase, because it reads the key at this position and expects the old
  // numbering.
  if (!_index.empty()) Unindex(position);
  _entries.erase(_entries.begin() + static_cast<ptrdiff_t>(position));
  return true;
}

void Dictionary::Clear() {
  _entries.clear();
  _index.clear();
}

size_t Dictionary::PositionOf(std::string_view key) const {
  if (_index.empty()) {
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    return entry == _entries.end() ? kAbsent : static_cast<size_t>(entry - _entries.begin());
  }
  const uint32_t hash = HashOf(key);
  // The size is a power of two, so the mask does the work of a remainder: 32 slots give the mask
  // 31.
  const size_t mask = _index.size() - 1;
  // A free slot ends the search. There always is one, since Append keeps at least half of the
  // index free.
  for (size_t place = hash & mask; _index[place].position != 0; place = (place + 1) & mask) {
    const Slot& slot = _index[place];
    if (slot.hash == hash && _entries[slot.position - 1].first == key) return slot.position - 1;
  }
  return kAbsent;
}

// Does not look for the key itself, so callers must know that it is absent; a duplicate would be
// stored as a second entry.
void Dictionary::Append(std::string_view key, Value value) {
  _entries.emplace_back(key, std::move(value));
  // Once made, the index is kept when removals bring the count down again.
  if (_index.empty() && _entries.size() <= kMostUnindexed) return;
  // The ninth entry finds no index, as 18 > 0, and Grow makes 32 slots, the power of two from 20
  // up. The 17th, with 34 > 32, brings 64.
  if (2 * _entries.size() > _index.size()) Grow();
  // The entry is already in place, so the count is its position plus one.
  Index({static_cast<uint32_t>(_entries.size()), HashOf(key)});
}

void Dictionary::Index(Slot slot) {
  const size_t mask = _index.size() - 1;
  size_t place = slot.hash & mask;
  while (_index[place].position != 0) place = (place + 1) & mask;
  _index[place] = slot;
}

// Moves back the slots that probed past the freed place, so that no search stops short of them,
// and renumbers those after the position.
void Dictionary::Unindex(size_t position) {
  const size_t mask = _index.size() - 1;
  // Starts at the key's home and goes by the stored position, so no keys are compared on the way.
  size_t freed = HashOf(_entries[position].first) & mask;
  while (_index[freed].position != position + 1) freed = (freed + 1) & mask;
  _index[freed] = {};
  for (size_t place = (freed + 1) & mask; _index[place].position != 0; place = (place + 1) & mask) {
    const size_t home = _index[place].hash & mask;
    // Whether the way from its home to its place passes the freed place.
    if (((place - home) & mask) >= ((place - freed) & mask)) {
      // With slot 5 freed, a slot at 6 whose home is 5 moves back, as 1 >= 1, and 6 becomes the
      // freed place. One whose home is 6 stays, as 0 < 1. The mask keeps these distances right
      // across the end of the table: from 31 to 0 of 32 is 1.
      _index[freed] = std::exchange(_index[place], {});
      freed = place;
    }
  }
  for (Slot& slot : _index) {
    // Removing position 2 turns a stored 4 into 3, matching the entry that moves up. The pass
    // covers the whole index, so a removal takes longer the larger the dictionary is.
    if (slot.position > position + 1) --slot.position;
  }
}

// Indexes every entry but the last, which is the caller's to add.
void Dictionary::Grow() {
  const std::vector<Slot> old =
      std::exchange(_index, std::vector<Slot>(std::bit_ceil(2 * _entries.size() + 2)));
  // The slots carry their hashes, so growing does not hash the keys again.
  for (const Slot& slot : old) {
    if (slot.position != 0) Index(slot);
  }
  // Only the first index is built from the entries; a later one is already complete from the old
  // slots.
  if (!old.empty()) return;
  for (size_t position = 0; position + 1 < _entries.size(); ++position) {
    Index({static_cast<uint32_t>(position + 1), HashOf(_entries[position].first)});
  }
}

DictionaryPtr MakeDictionary(std::initializer_list<Dictionary::Entry> entries) {
  return std::make_shared<Dictionary>(entries);
}

}  // namespace vantor
