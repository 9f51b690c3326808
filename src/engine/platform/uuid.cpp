#include "engine/platform/uuid.h"

#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <random>

namespace vantor {

std::string NewUuid() {
  static std::random_device entropy;
  std::array<uint16_t, 8> words;
  for (uint16_t& word : words) word = static_cast<uint16_t>(entropy());

  const int version = (words[3] & 0x0fff) | 0x4000;
  const int variant = (words[4] & 0x3fff) | 0x8000;
  return fmt::format("{:04x}{:04x}-{:04x}-{:04x}-{:04x}-{:04x}{:04x}{:04x}", words[0], words[1],
                     words[2], version, variant, words[5], words[6], words[7]);
}

}  // namespace vantor
