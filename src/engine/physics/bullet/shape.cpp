/*
 * Builds Bullet shapes from sizes, points or triangles and hands them out in shared Shapes, which
 * keep alive the arrays that a triangle mesh reads in place.
 */
#include "engine/physics/bullet/shape.h"

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/bullet_heap.h"
#include "engine/physics/bullet/convert.h"

namespace vantor {

namespace {

// Bullet pads a hull outwards by this much.
constexpr float kHullMargin = 0.02f;

}  // namespace

Shape::Shape() = default;
// Members go in reverse order, so the native shape is destroyed before the triangle data it points
// to.
Shape::~Shape() = default;

std::shared_ptr<Shape> Shape::Box(Vec3 size) {
  // Bullet wants half sizes, and a mirrored node can make a size negative: (2, -4, 6) becomes (1,
  // 2, 3).
  return Wrap(MakeBullet<btBoxShape>(ToBullet(glm::abs(size) / 2.0f)));
}

std::shared_ptr<Shape> Shape::Sphere(float radius) {
  return Wrap(MakeBullet<btSphereShape>(radius));
}

std::shared_ptr<Shape> Shape::Hull(std::span<const Vec3> points) {
  if (points.empty()) return nullptr;
  auto hull = MakeBullet<btConvexHullShape>(&points[0].x, points.size(), sizeof(Vec3));
  hull->optimizeConvexHull();
  hull->setMargin(kHullMargin);
  // The hull caches its bounds, so they are worked out again once the points and margin are final.
  hull->recalcLocalAabb();
  return Wrap(std::move(hull));
}

std::shared_ptr<Shape> Shape::Triangles(std::vector<Vec3> points, std::vector<int> indices) {
  if (indices.size() < 3) return nullptr;
  auto shape = std::make_shared<Shape>();
  // The arrays move in first, since Bullet keeps pointers into them. Every index must lie within
  // the points.
  shape->_points = std::move(points);
  shape->_indices = std::move(indices);
  shape->_triangles = MakeBullet<btTriangleIndexVertexArray>(
      shape->_indices.size() / 3, shape->_indices.data(), 3 * sizeof(int), shape->_points.size(),
      &shape->_points[0].x, sizeof(Vec3));
  shape->_native = MakeBullet<btBvhTriangleMeshShape>(shape->_triangles.get(), true);
  return shape;
}

std::shared_ptr<Shape> Shape::Wrap(std::unique_ptr<btCollisionShape> native) {
  auto shape = std::make_shared<Shape>();
  shape->_native = std::move(native);
  return shape;
}

}  // namespace vantor
