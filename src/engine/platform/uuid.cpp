#include "engine/platform/uuid.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <random>

namespace vantor {

namespace {

// Drawing from the system's entropy costs microseconds a word, and every record wants an id, so the
// entropy seeds a generator once for each thread.
std::mt19937_64& Generator() {
  thread_local std::mt19937_64 generator = [] {
    std::random_device entropy;
    std::seed_seq seed{entropy(), entropy(), entropy(), entropy(),
                       entropy(), entropy(), entropy(), entropy()};
    return std::mt19937_64(seed);
  }();
  return generator;
}

}  // namespace

std::string NewUuid() {
  std::array<uint16_t, 8> words;
  for (size_t i = 0; i < words.size(); i += 4) {
    const uint64_t bits = Generator()();
    for (size_t j = 0; j < 4; ++j) words[i + j] = static_cast<uint16_t>(bits >> (16 * j));
  }

  const int version = (words[3] & 0x0fff) | 0x4000;
  const int variant = (words[4] & 0x3fff) | 0x8000;
  return fmt::format("{:04x}{:04x}-{:04x}-{:04x}-{:04x}-{:04x}{:04x}{:04x}", words[0], words[1],
                     words[2], version, variant, words[5], words[6], words[7]);
}

}  // namespace vantor
