#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/math.h"

class btCollisionShape;
class btTriangleIndexVertexArray;

namespace vantor {

// A collider's geometry in world units, with the data that Bullet only borrows.
class Shape {
 public:
  static std::shared_ptr<Shape> Box(Vec3 size);
  static std::shared_ptr<Shape> Sphere(float radius);
  // Both give null for empty geometry.
  static std::shared_ptr<Shape> Hull(std::span<const Vec3> points);
  static std::shared_ptr<Shape> Triangles(std::vector<Vec3> points, std::vector<int> indices);

  Shape();
  ~Shape();

  btCollisionShape& Native() const { return *_native; }

 private:
  static std::shared_ptr<Shape> Wrap(std::unique_ptr<btCollisionShape> native);

  std::vector<Vec3> _points;
  std::vector<int> _indices;
  std::unique_ptr<btTriangleIndexVertexArray> _triangles;
  std::unique_ptr<btCollisionShape> _native;
};

}  // namespace vantor
