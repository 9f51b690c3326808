/*
 * Keeps a table twice: as the authored list that Describe exposes, and as a hash map that answers
 * the look-ups. AfterLoad builds the map from the list, and Add and Clear change both to keep them
 * in step. Iteration runs over the map, so its order is unspecified.
 */
#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/log.h"

namespace vantor {

// A keyed table authored as "items": [{"Key": ..., "Value": ...}]. A table with fields of its own
// derives from it and calls this Describe first.
template <class K, class V>
class SerializableDictionary : public Authored {
 public:
  struct DictionaryElement {
    void Describe(Fields& fields) {
      fields("Key", Key);
      fields("Value", Value);
    }

    K Key{};
    V Value{};
  };

  const std::unordered_map<K, V>& Dictionary() const { return _dictionary; }
  auto begin() const { return _dictionary.begin(); }
  auto end() const { return _dictionary.end(); }

  bool ContainsKey(const K& key) const { return _dictionary.contains(key); }

  // Leaves the value untouched when the key is missing.
  bool TryGetValue(const K& key, V& value) const {
    const auto found = _dictionary.find(key);
    if (found == _dictionary.end()) return false;
    value = found->second;
    return true;
  }

  const V& operator[](const K& key) const {
    const auto found = _dictionary.find(key);
    if (found == _dictionary.end()) throw KeyNotFoundError("The table has no such key");
    return found->second;
  }

  void Add(const K& key, const V& value) {
    // The map goes first: when it refuses a repeated key, the throw leaves the list unchanged.
    if (!_dictionary.emplace(key, value).second)
      throw ArgumentError("The table already has that key");
    _items.push_back({key, value});
  }

  void Clear() {
    _items.clear();
    _dictionary.clear();
  }

  void Describe(Fields& fields) override { fields("items", _items); }

  void AfterLoad() override {
    // Keys 1, 2, 2 make a set of 2 against 3 items, so the map stays as it was before the load.
    if (ContainsDuplicates()) return Log::Error("Duplicate items founded");
    _dictionary.clear();
    for (const DictionaryElement& item : _items) _dictionary.emplace(item.Key, item.Value);
  }

 private:
  bool ContainsDuplicates() const {
    // The set needs K to have an order, besides the hash that the map needs.
    std::set<K> keys;
    for (const DictionaryElement& item : _items) keys.insert(item.Key);
    return keys.size() != _items.size();
  }

  std::vector<DictionaryElement> _items;
  std::unordered_map<K, V> _dictionary;
};

}  // namespace vantor
