#pragma once

#include "engine/core/enum_table.h"
#include "engine/core/math.h"

namespace vantor {

// A place in a rectangle: one of nine points, or stretched over it, one of its edges or its middle.
enum class Anchor {
  BottomLeft,
  Bottom,
  BottomRight,
  Left,
  Center,
  Right,
  TopLeft,
  Top,
  TopRight,
  Stretch,
  StretchBottom,
  StretchMiddle,
  StretchTop,
  StretchLeft,
  StretchCenter,
  StretchRight,
};
VANTOR_ENUM(Anchor, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight,
            Stretch, StretchBottom, StretchMiddle, StretchTop, StretchLeft, StretchCenter,
            StretchRight);

// What the anchor covers, as fractions of the rectangle.
Rect AnchorSpan(Anchor anchor);
inline Vec2 AnchorPoint(Anchor anchor) { return AnchorSpan(anchor).Center(); }

// Also the index of that coordinate in a vector.
enum class Axis { Horizontal = 0, Vertical = 1 };
VANTOR_ENUM(Axis, Horizontal, Vertical);

}  // namespace vantor
