/*
 * Stores keys, values and their hashes in parallel arrays; a bucket gives the first slot of a
 * chain and _next the following ones. Lookups go through FindIndex, and SetItem and Add through
 * Insert, which puts a new slot at the front of its chain. Capacities come from PrimeHelper. An
 * enumerator holds a pointer to the dictionary, which must outlive it, and a copy of _version, by
 * which it notices later changes.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/text.h"
#include "foundations/toolkit/prime_helper.h"

namespace vantor {

// A hash map in parallel arrays, chained through its slots. It enumerates in slot order, and a
// freed slot is refilled, last freed first, before the arrays grow. A null key throws.
template <class K, class V>
class KzDictionary {
 public:
  using Pair = std::pair<K, V>;
  using PrimeHelper = vantor::PrimeHelper;

  // The two must agree: equal keys need equal hashes, because FindIndex calls equals only where
  // the hashes match.
  struct Comparer {
    std::function<size_t(const K&)> hash = std::hash<K>();
    std::function<bool(const K&, const K&)> equals = std::equal_to<K>();
  };

  // Throws InvalidOperationError when moved after the dictionary has changed. Also serves as the
  // iterator of a range-based for.
  class Enumerator {
   public:
    explicit Enumerator(const KzDictionary& dictionary)
        : _dictionary(&dictionary), _version(dictionary._version) {}

    const Pair& Current() const { return _current; }
    void Dispose() {}

    bool MoveNext() {
      CheckVersion();
      while (_index < _dictionary->_count) {
        const int32_t slot = _index++;
        if (_dictionary->_hashCodes[slot] == kNone) continue;
        _current = {_dictionary->_keys[slot], _dictionary->_values[slot]};
        return true;
      }
      // One past _count marks the end. _count alone would not do, since _index already has that
      // value while the last pair is current.
      _index = _dictionary->_count + 1;
      _current = {};
      return false;
    }

    void Reset() {
      CheckVersion();
      _index = 0;
      _current = {};
    }

    const Pair& operator*() const { return _current; }
    void operator++() { MoveNext(); }
    bool operator==(std::default_sentinel_t) const { return _index > _dictionary->_count; }

   private:
    void CheckVersion() const {
      if (_version == _dictionary->_version) return;
      throw InvalidOperationError(Format("Enumerator version {0} != Dictionary version {1}",
                                         _version, _dictionary->_version));
    }

    const KzDictionary* _dictionary;
    int32_t _version;
    int32_t _index = 0;
    Pair _current;
  };

  KzDictionary() : KzDictionary(0) {}
  explicit KzDictionary(Comparer comparer) : KzDictionary(0, std::move(comparer)) {}
  explicit KzDictionary(int32_t capacity, Comparer comparer = {}) : _comparer(std::move(comparer)) {
    if (capacity < 0) throw OutOfRangeError("capacity");
    // A capacity of 0 still allocates, as GetPrime(0) gives 3.
    Initialize(capacity);
  }
  // The constraint keeps integers and comparers out of this constructor. A repeated key throws,
  // since the pairs go in through Add.
  template <class Map>
    requires requires(const Map& map) { (*map.begin()).second; }
  explicit KzDictionary(const Map& dictionary, Comparer comparer = {})
      : KzDictionary(static_cast<int32_t>(dictionary.size()), std::move(comparer)) {
    for (const auto& [key, value] : dictionary) Add(key, value);
  }

  int32_t Count() const { return _count - _freeCount; }
  int32_t Capacity() const { return static_cast<int32_t>(_buckets.size()); }
  bool IsReadOnly() const { return false; }

  V Item(const K& key) const {
    const int32_t slot = FindIndex(key);
    if (slot == kNone) throw KeyNotFoundError(TextOf(key));
    return _values[slot];
  }
  V Item(const K& key, V defaultValue) const {
    const int32_t slot = FindIndex(key);
    return slot == kNone ? defaultValue : _values[slot];
  }
  // A miss sets value to V{}. The separate ContainsKey is what tells a stored V{} from a missing
  // key.
  bool TryGetValue(const K& key, V& value) const {
    value = Item(key, V{});
    return ContainsKey(key);
  }

  bool ContainsKey(const K& key) const { return FindIndex(key) != kNone; }
  bool Contains(const Pair& pair) const {
    return ContainsKey(pair.first) && Item(pair.first) == pair.second;
  }
  bool ContainsValue(const V& value) const {
    for (const Pair& pair : *this) {
      if (pair.second == value) return true;
    }
    return false;
  }

  void SetItem(const K& key, V value) { Insert(key, std::move(value), false); }
  void Add(const K& key, V value) { Insert(key, std::move(value), true); }
  void Add(const Pair& pair) { Add(pair.first, pair.second); }

  // The freed slot joins the free list through the same _next that chained it. With a chain 2, 1,
  // 0, removing slot 1 makes 2 point at 0, while 1 points at the former head of the free list.
  bool Remove(const K& key) {
    const int32_t slot = FindIndex(key);
    if (slot == kNone) return false;

    // Following links instead of slots lets the head of a chain be taken out by the same write as
    // a later member.
    int32_t* link = &Head(_hashCodes[slot]);
    while (*link != slot) link = &_next[*link];
    *link = std::exchange(_next[slot], std::exchange(_freeList, slot));
    // Enumerators skip a slot by this mark, and a real hash cannot equal it. Resetting key and
    // value releases what they own at once.
    _hashCodes[slot] = kNone;
    _keys[slot] = K{};
    _values[slot] = V{};
    ++_freeCount;
    ++_version;
    return true;
  }
  // Whatever value the key holds.
  bool Remove(const Pair& pair) { return Remove(pair.first); }

  void Clear() {
    // Tests _count, not Count(): after removals that leave no pair there are still freed slots to
    // reset. With no slot taken, nothing changes and enumerators stay valid.
    if (_count == 0) return;
    Initialize(Capacity());
    _count = 0;
    _freeCount = 0;
    ++_version;
  }

  // Snapshots, in slot order.
  std::vector<K> Keys() const { return Column(&Pair::first); }
  std::vector<V> Values() const { return Column(&Pair::second); }
  std::unordered_map<K, V> AsDictionary() const {
    std::unordered_map<K, V> map;
    for (const Pair& pair : *this) map.insert(pair);
    return map;
  }
  void CopyTo(std::span<Pair> array, int32_t index) const {
    // Both checks precede the first write, so a call they refuse leaves the array untouched.
    if (index < 0 || index > std::ssize(array)) {
      throw OutOfRangeError(Format("index = {0} array.Length = {1}", index, array.size()));
    }
    if (std::ssize(array) - index < Count()) {
      throw ArgumentError(
          Format("The number of elements in the dictionary ({0}) is greater than the available "
                 "space from index to the end of the destination array {1}.",
                 Count(), array.size()));
    }
    for (const Pair& pair : *this) array[index++] = pair;
  }

  Enumerator GetEnumerator() const { return Enumerator(*this); }
  // A range-based for reads before it moves, so the first pair is loaded here. In an empty
  // dictionary this step already reaches the end.
  Enumerator begin() const {
    Enumerator first(*this);
    first.MoveNext();
    return first;
  }
  std::default_sentinel_t end() const { return {}; }
  size_t size() const { return static_cast<size_t>(Count()); }

  // A stored dictionary is used as it stands, without rehashing.
  void Describe(Fields& fields) {
    // The comparer is not among the fields. The one in use must give the same hashes as those
    // stored, or FindIndex misses keys that are present.
    fields("Buckets", _buckets);
    fields("HashCodes", _hashCodes);
    fields("Next", _next);
    fields("Count", _count);
    fields("Version", _version);
    fields("FreeList", _freeList);
    fields("FreeCount", _freeCount);
    fields("Keys", _keys);
    fields("Values", _values);
  }

 private:
  // An empty bucket, the end of a chain, or the hash of a freed slot.
  static constexpr int32_t kNone = -1;

  static std::string TextOf(const K& key) {
    if constexpr (std::is_constructible_v<Value, K>) {
      return Value(key).ToString();
    } else {
      return TypeName<K>();
    }
  }

  int32_t HashOf(const K& key) const {
    if constexpr (std::is_pointer_v<K> || kIsInstanceOf<K, std::shared_ptr>) {
      if (!key) throw ArgumentNullError("key");
    }
    // Keeps the low 31 bits, so 0xFFFFFFFF becomes 0x7FFFFFFF. The result is not negative, hence
    // distinct from kNone and fit for the modulo that picks a bucket.
    return static_cast<int32_t>(_comparer.hash(key) & 0x7FFFFFFF);
  }

  // Needs at least one bucket, since it divides by their number. TakeSlot sees to that before an
  // insertion.
  int32_t& Head(int32_t hash) { return _buckets[hash % Capacity()]; }

  // Leaves _count and _freeCount to the caller; Clear resets both.
  void Initialize(int32_t capacity) {
    const int32_t size = PrimeHelper::GetPrime(capacity);
    _buckets.assign(size, kNone);
    _hashCodes.assign(size, 0);
    _next.assign(size, 0);
    _keys.assign(size, K{});
    _values.assign(size, V{});
    _freeList = kNone;
  }

  int32_t FindIndex(const K& key) const {
    // Hashing comes before the test for no buckets, so a null key throws even then.
    const int32_t hash = HashOf(key);
    if (_buckets.empty()) return kNone;
    for (int32_t slot = _buckets[hash % Capacity()]; slot != kNone; slot = _next[slot]) {
      // The cheap hash comparison spares calls of equals. A slot number outside the hashes or keys
      // throws through at.
      if (_hashCodes.at(slot) == hash && _comparer.equals(_keys.at(slot), key)) return slot;
    }
    return kNone;
  }

  void Insert(const K& key, V value, bool add) {
    int32_t slot = FindIndex(key);
    if (slot != kNone && add) throw ArgumentError("Key already exists: " + TextOf(key));
    if (slot == kNone) {
      // Must come before Head is used, because it may resize and rebuild the buckets.
      slot = TakeSlot();
      _hashCodes[slot] = HashOf(key);
      // The new slot takes the old head as its successor; in an empty bucket that is kNone, which
      // ends the chain.
      _next[slot] = std::exchange(Head(_hashCodes[slot]), slot);
      _keys[slot] = key;
    }
    _values[slot] = std::move(value);
    // Overwriting counts as a change too, so after a SetItem during an enumeration the next
    // MoveNext throws.
    ++_version;
  }

  int32_t TakeSlot() {
    if (_buckets.empty()) Initialize(0);
    if (_freeCount > 0) {
      --_freeCount;
      // The _next of a freed slot names the one freed before it, so this pops the list.
      return std::exchange(_freeList, _next[_freeList]);
    }
    // Doubles and rounds up to a prime: 3 slots become 7, and 7 become 17.
    if (_count == Capacity()) Resize(PrimeHelper::ExpandPrime(_count), false);
    return _count++;
  }

  // Only while no slot is free.
  void Resize(int32_t newSize, bool forceNewHashCodes) {
    // A bucket depends on the capacity, so all chains are dropped and linked anew. Slots keep
    // their numbers, and with them the order of enumeration.
    _buckets.assign(newSize, kNone);
    _hashCodes.resize(newSize);
    _next.resize(newSize);
    _keys.resize(newSize);
    _values.resize(newSize);
    for (int32_t slot = 0; slot < _count; ++slot) {
      if (forceNewHashCodes) _hashCodes[slot] = HashOf(_keys[slot]);
      // A freed slot would break this: its hash of -1 gives a negative bucket, and its link in the
      // free list would be overwritten.
      _next[slot] = std::exchange(Head(_hashCodes[slot]), slot);
    }
  }

  template <class T>
  std::vector<T> Column(T Pair::*member) const {
    std::vector<T> column;
    for (const Pair& pair : *this) column.push_back(pair.*member);
    return column;
  }

  std::vector<int32_t> _buckets;
  std::vector<int32_t> _hashCodes;
  std::vector<int32_t> _next;
  // Slots ever taken, live and freed together.
  int32_t _count = 0;
  int32_t _version = 0;
  int32_t _freeList = kNone;
  int32_t _freeCount = 0;
  std::vector<K> _keys;
  std::vector<V> _values;
  Comparer _comparer;
};

}  // namespace vantor
