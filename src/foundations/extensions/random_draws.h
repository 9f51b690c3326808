#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/random.h"

namespace vantor {

// A generator apart from the engine's, seeded on first use by the clock's milliseconds.
class RandomDraws {
 public:
  static constexpr int32_t kNoLimit = std::numeric_limits<int32_t>::max();

  void Init();

  // From 0 up to but not including the bound; with both signs, negated half the time.
  int32_t Integer(int32_t bound, bool bothSigns = false);
  float Real(float bound, bool bothSigns = false);
  bool CoinToss() { return Integer(2) == 0; }

  template <class T>
  T Element(const std::vector<T>& list) {
    if (list.empty()) throw OutOfRangeError("There is no element to pick");
    return list[Integer(static_cast<int32_t>(list.size()))];
  }

  // From minIndex up to but not including maxIndex; T's default when the list has none there.
  template <class T>
  T ElementWithin(std::vector<T>& list, int32_t minIndex, int32_t maxIndex, bool remove) {
    const int32_t first = std::max(minIndex, 0);
    const int32_t end = std::min(maxIndex, static_cast<int32_t>(list.size()));
    if (list.empty() || first > end || first == std::ssize(list)) return T{};

    T pick = list[first + Integer(end - first)];
    if (remove) list.erase(std::find(list.begin(), list.end(), pick));
    return pick;
  }

 private:
  Random& Generator();

  std::optional<Random> _generator;
};

namespace detail {
size_t DrawWeightedIndex(size_t count, std::vector<int32_t>& weights);
}

namespace ExtensionMethods {

// Draws from the framework's own generator.
RandomDraws& Draws();
inline void InitRandom() { Draws().Init(); }
inline int32_t GetRnd(int32_t val, bool bothSignes = false) {
  return Draws().Integer(val, bothSignes);
}
inline int32_t GetRandom(int32_t val, bool bothSignes = false) { return GetRnd(val, bothSignes); }
inline int32_t GetRandom(int32_t from, int32_t to) { return from + GetRnd(to - from); }
inline float GetRndF(float val, bool bothSignes = false) { return Draws().Real(val, bothSignes); }
inline float GetRandomF(float val, bool bothSignes = false) { return GetRndF(val, bothSignes); }
inline bool _50x50() { return Draws().CoinToss(); }

template <class Number>
Number GetNegative_50x50(Number val) {
  return _50x50() ? -val : val;
}

template <class T>
T GetRnd(const std::vector<T>& list) {
  return Draws().Element(list);
}

template <class T>
T GetAtRandom(std::vector<T>& list, int32_t minIndex = 0, int32_t maxIndex = RandomDraws::kNoLimit,
              bool remove = false) {
  return Draws().ElementWithin(list, minIndex, maxIndex, remove);
}

// The picks below use the engine's generator, and give the default for an empty collection.

// From min up to but not including max.
template <class Collection>
std::ranges::range_value_t<Collection> RandomElement(const Collection& items, int32_t min,
                                                     int32_t max) {
  const auto count = static_cast<int32_t>(std::ranges::distance(items));
  const int32_t first = std::max(min, 0);
  if (first >= count) return {};
  return *std::next(std::begin(items), Random::Global().Range(first, Clamp(max, first, count)));
}

// A start beyond the end picks the last.
template <class Collection>
auto RandomElement(const Collection& items, int32_t startIndex = 0) {
  const auto count = static_cast<int32_t>(std::ranges::distance(items));
  return RandomElement(items, std::min(count - 1, startIndex), count);
}

// Appends a weight of 10 for each element that has none.
template <class T>
T RandomWeightElement(const std::vector<T>& list, std::vector<int32_t>& weights) {
  return list.empty() ? T{} : list[detail::DrawWeightedIndex(list.size(), weights)];
}

template <class T>
T RandomWeightElement(const std::vector<T>& list) {
  std::vector<int32_t> weights = {200, 100, 50};
  return RandomWeightElement(list, weights);
}

}  // namespace ExtensionMethods

}  // namespace vantor
