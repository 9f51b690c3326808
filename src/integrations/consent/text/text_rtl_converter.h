#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/text.h"

namespace vantor {

namespace TextRtlConverter {

// Puts right-to-left text whose letters do not join in visual order.
inline std::string SwitchRTL(std::string_view input) {
  std::u32string characters = DecodeUtf8(input);
  std::ranges::reverse(characters);
  return EncodeUtf8(characters);
}

}  // namespace TextRtlConverter

}  // namespace vantor
