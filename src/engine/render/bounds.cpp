/*
 * Boxes are kept as a centre and half sizes, so a matrix can move them and a plane can be tested
 * against them without visiting eight corners. A frustum is six planes taken from a
 * view-projection matrix, and a box is rejected once it lies wholly outside one of them.
 */
#include "engine/render/bounds.h"

#include <algorithm>

namespace vantor {

Bounds Bounds::Around(std::span<const Vec3> points) {
  if (points.empty()) return {};
  Vec3 min = points.front();
  Vec3 max = min;
  for (const Vec3& point : points) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  return {(min + max) * 0.5f, (max - min) * 0.5f};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
  Bounds result{matrix * Vec4(center, 1)};
  for (int axis = 0; axis < 3; ++axis) {
    // Absolute values keep the extents positive however the axes turn: a quarter turn about z
    // takes extents (1, 2, 3) to (2, 1, 3).
    result.extents += glm::abs(Vec3(matrix[axis])) * extents[axis];
  }
  return result;
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space keeps each axis between -w and w, so w + axis and w - axis are both at least 0
    // inside. The planes stay unnormalised, since only the sign of the sum in Touches matters.
    _planes[axis * 2] = rows[3] + rows[axis];
    _planes[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    const Vec3 inward(plane);
    const float reach = glm::dot(glm::abs(inward), bounds.extents);
    return glm::dot(inward, bounds.center) + plane.w + reach >= 0;
  });
}

}  // namespace vantor
