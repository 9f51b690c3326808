#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "foundations/extensions/random_draws.h"

namespace vantor::KzToolBox {

// At most count elements from the index on; a count of 0 takes all that are left.
template <class T>
std::vector<T> SubList(const std::vector<T>& source, int32_t fromIndex = 0, int32_t count = 0) {
  const auto first = source.begin() + Clamp<ptrdiff_t>(fromIndex, 0, std::ssize(source));
  const ptrdiff_t left = source.end() - first;
  return std::vector<T>(first, first + (count == 0 ? left : Clamp<ptrdiff_t>(count, 0, left)));
}

template <class Collection>
auto ToArray(const Collection& source) {
  return std::vector(std::begin(source), std::end(source));
}

// The first key that holds the value; the default key when none does. Null matches nothing.
template <class Map, class V>
auto GetKeyByValue(const Map& dict, const V& value) {
  using Key = std::remove_const_t<typename std::ranges::range_value_t<Map>::first_type>;
  for (const auto& [key, stored] : dict) {
    if constexpr (std::is_constructible_v<std::remove_cvref_t<decltype(stored)>, std::nullptr_t> &&
                  requires { stored == nullptr; }) {
      if (stored == nullptr) continue;
    }
    if (stored == value) return Key(key);
  }
  return Key{};
}

// Puts every entry of the second map into the first, replacing what is there.
void MergeDict(Dictionary& target, const Dictionary& addHash);

template <class Map>
void MergeDict(Map& target, const Map& addHash) {
  if (&target == &addHash) return;
  for (const auto& [key, value] : addHash) target[key] = value;
}

// The smallest integer for an empty list.
int32_t GetMax(const std::vector<int32_t>& list);
// True for each "1".
std::vector<bool> StringToListOfBool(std::string_view source);

// The draws of ExtensionMethods, from a generator of the tool box's own.
RandomDraws& Draws();
inline void InitRandom() { Draws().Init(); }
inline int32_t Rnd(int32_t val, bool bothSignes = false) {
  return Draws().Integer(val, bothSignes);
}
inline int32_t GetRandom(int32_t val, bool bothSignes = false) { return Rnd(val, bothSignes); }
inline int32_t GetRandom(int32_t from, int32_t to) { return from + Rnd(to - from); }
inline float GetRandomF(float val, bool bothSignes = false) {
  return Draws().Real(val, bothSignes);
}
inline bool _50x50() { return Draws().CoinToss(); }

template <class Number>
Number GetNegative_50x50(Number val) {
  return _50x50() ? -val : val;
}

template <class T>
T Rnd(const std::vector<T>& list) {
  return Draws().Element(list);
}

template <class T>
T GetAtRandom(std::vector<T>& list, int32_t minIndex = 0, int32_t maxIndex = RandomDraws::kNoLimit,
              bool remove = false) {
  return Draws().ElementWithin(list, minIndex, maxIndex, remove);
}

}  // namespace vantor::KzToolBox
