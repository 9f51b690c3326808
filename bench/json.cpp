// Reads an object of a million keys, as a damaged save or a hostile reply might hold.

#include "engine/content/json.h"

#include <fmt/core.h>

#include <string>

#include "samples.h"

int main() {
  using namespace vantor;
  constexpr int kKeys = 1'000'000;
  constexpr int kRounds = 5;

  std::string text = "{\n";
  for (int i = 0; i < kKeys; ++i) text += fmt::format("  \"key{}\": {},\n", i, i);
  text.resize(text.size() - 2);
  text += "\n}";

  Samples samples;
  size_t count = 0;
  for (int round = 0; round < kRounds; ++round) {
    samples.Time([&] { count = ParseJson(text).As<DictionaryPtr>()->Count(); });
  }
  if (count != kKeys) return 1;
  Report("million_keys_ms", samples.Median());
}
