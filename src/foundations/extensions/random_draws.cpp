/*
 * Draws random numbers from two sources. RandomDraws has its own generator, which the first draw
 * creates through Init; a further Init replaces it and starts a new sequence. The weighted pick
 * uses the engine's global generator instead.
 */
#include "foundations/extensions/random_draws.h"

#include <numeric>

#include "engine/core/time.h"

namespace vantor {

void RandomDraws::Init() { _generator.emplace(Time::LocalNow().millisecond); }

int32_t RandomDraws::Integer(int32_t bound, bool bothSigns) {
  if (bound < 0) throw OutOfRangeError("The bound of a draw is negative");
  const int32_t drawn = Generator().Range(0, bound);
  return bothSigns && CoinToss() ? -drawn : drawn;
}

float RandomDraws::Real(float bound, bool bothSigns) {
  const auto drawn = static_cast<float>(Generator().NextDouble() * bound);
  return bothSigns && CoinToss() ? -drawn : drawn;
}

Random& RandomDraws::Generator() {
  if (!_generator) Init();
  return *_generator;
}

size_t detail::DrawWeightedIndex(size_t count, std::vector<int32_t>& weights) {
  constexpr int32_t kFillWeight = 10;
  if (weights.size() < count) weights.resize(count, kFillWeight);

  int32_t remainder = std::accumulate(weights.begin(), weights.begin() + count, 0);
  const int32_t drawn = Random::Global().Range(0, remainder);
  // The ranges are taken from the top down: weights 200, 100 and 50 give index 0 for 150 to 349, 1
  // for 50 to 149 and 2 for 0 to 49.
  for (size_t i = 0; i < count; ++i) {
    remainder -= weights[i];
    if (drawn >= remainder) return i;
  }
  return Random::Global().Range(0, static_cast<int32_t>(count));
}

RandomDraws& ExtensionMethods::Draws() {
  static RandomDraws draws;
  return draws;
}

}  // namespace vantor
