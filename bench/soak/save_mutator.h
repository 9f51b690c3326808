#pragma once

#include <cstdint>
#include <string>

#include "engine/core/random.h"

namespace vantor {

// Damages a JSON text as a failing disk or a player with a text editor might. Most results still
// parse, so that they reach the code that reads the values.
class SaveMutator {
 public:
  explicit SaveMutator(uint64_t seed) : _random(seed) {}

  std::string Mutate(std::string text);

 private:
  void DamageBytes(std::string& text);
  void ReplaceValue(std::string& text);
  void RenameKey(std::string& text);
  void RepeatOrDropObject(std::string& text);

  size_t Below(size_t count) { return count == 0 ? 0 : _random.NextBits() % count; }

  Random _random;
};

}  // namespace vantor
