#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/random.h"

namespace vantor {

// The index of one entry, drawn by weight. Weights may be negative, so besides an empty list a
// draw can find nothing; it then gives -1.
template <class Entry, class WeightOf>
int32_t DrawByWeight(const std::vector<Entry>& entries, WeightOf weightOf) {
  float total = 0;
  for (const Entry& entry : entries) total += weightOf(entry);

  float rest = Random::Global().Range(0.0f, total);
  for (size_t i = 0; i < entries.size(); ++i) {
    rest -= weightOf(entries[i]);
    if (rest <= 0) return static_cast<int32_t>(i);
  }
  return -1;
}

}  // namespace vantor
