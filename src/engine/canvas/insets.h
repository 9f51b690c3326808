#pragma once

#include "engine/core/math.h"

namespace vantor {

class Source;
class Value;

// Distances inward from a rectangle's edges. Authored as [left, bottom, right, top] or as one
// number for all four.
struct Insets {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  Vec2 Lower() const { return {left, bottom}; }
  Vec2 Upper() const { return {right, top}; }
  Vec2 Total() const { return Lower() + Upper(); }
  Rect Shrink(const Rect& rect) const { return {rect.position + Lower(), rect.size - Total()}; }

  void ReadContent(const Source& source);
  Value StoreContent() const;
};

}  // namespace vantor
