#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/random.h"

namespace vantor {

// Draws an item so that any `uniqueCount` picks in a row differ, as far as there are that many
// different items. `recent` holds the last picks, oldest first. Empty when there are no items.
template <class T>
std::optional<T> PickWithoutRepeats(const std::vector<T>& items, int32_t uniqueCount,
                                    std::vector<T>& recent) {
  if (items.empty()) return std::nullopt;

  const auto isFresh = [&](const T& item) { return std::ranges::count(recent, item) == 0; };
  while (!recent.empty() &&
         (std::ssize(recent) >= uniqueCount || std::ranges::none_of(items, isFresh))) {
    recent.erase(recent.begin());
  }

  std::vector<T> fresh;
  std::ranges::copy_if(items, std::back_inserter(fresh), isFresh);
  return recent.emplace_back(fresh[Random::Global().Range(0, static_cast<int32_t>(fresh.size()))]);
}

}  // namespace vantor
