#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

namespace vantor {

// A box along the axes.
struct Bounds {
  static Bounds Around(std::span<const Vec3> points);

  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  // The box that holds this one after the transformation.
  Bounds Transformed(const Mat4& matrix) const;

  Vec3 center;
  // Half the size.
  Vec3 extents;
};

// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  // May be true for a box just outside a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace vantor
