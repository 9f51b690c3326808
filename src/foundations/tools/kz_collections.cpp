#include "foundations/tools/kz_collections.h"

#include <limits>

#include "engine/core/text.h"

namespace vantor::KzToolBox {

void MergeDict(Dictionary& target, const Dictionary& addHash) {
  if (&target == &addHash) return;
  for (const auto& [key, value] : addHash) target.Set(key, value);
}

int32_t GetMax(const std::vector<int32_t>& list) {
  return list.empty() ? std::numeric_limits<int32_t>::min() : std::ranges::max(list);
}

std::vector<bool> StringToListOfBool(std::string_view source) {
  std::vector<bool> flags;
  for (const char32_t character : DecodeUtf8(source)) flags.push_back(character == U'1');
  return flags;
}

RandomDraws& Draws() {
  static RandomDraws draws;
  return draws;
}

}  // namespace vantor::KzToolBox
