/*
 * Validates the description of a cheat window at construction. The explicit size must be usable,
 * and the id and title non-empty, though blanks pass; the cheat ids are taken unchecked.
 */
#include "devtools/panel/contracts/cheats_list_window_data.h"

#include <cmath>

#include "devtools/panel/contracts/guards.h"

namespace vantor {

// Zero is rejected here, so a size that fits the contents comes only from the default constructor.
CheatPanelWindowSize::CheatPanelWindowSize(float width, float height)
    : _width(width), _height(height) {
  if (!IsFinitePositive(width)) throw OutOfRangeError("width must be finite and positive");
  if (!IsFinitePositive(height)) throw OutOfRangeError("height must be finite and positive");
}

bool CheatPanelWindowSize::IsFinitePositive(float value) {
  // Infinity would pass the comparison alone, so finiteness is tested too.
  return std::isfinite(value) && value > 0;
}

CheatsListWindowData::CheatsListWindowData(std::string id, std::string title,
                                           std::vector<std::string> cheatIds, bool openOnRegister,
                                           CheatPanelWindowSize size)
    : Id(StringExtensions::ThrowIfNullOrEmpty(std::move(id), "id")),
      Title(StringExtensions::ThrowIfNullOrEmpty(std::move(title), "title")),
      CheatIds(std::move(cheatIds)),
      OpenOnRegister(openOnRegister),
      Size(size) {}

}  // namespace vantor
