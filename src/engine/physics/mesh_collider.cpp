/*
 * Builds a mesh collider's shape from the mesh's vertices, as a convex hull or as triangles.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/content/content.h"
#include "engine/physics/bullet/shape.h"
#include "engine/render/mesh.h"

namespace vantor {

VANTOR_CONTENT_TYPE(MeshCollider);

void MeshCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("mesh", _mesh);
}

std::shared_ptr<Shape> MeshCollider::CreateShape(Vec3 scale, bool mustBeConvex) const {
  if (!_mesh) return nullptr;
  std::vector<Vec3> points(_mesh->Positions().begin(), _mesh->Positions().end());
  // Scaling works on a copy, so the mesh's own vertices stay as they are for its other users.
  for (Vec3& point : points) point *= scale;
  if (mustBeConvex) return Shape::Hull(points);
  return Shape::Triangles(std::move(points), {_mesh->Indices().begin(), _mesh->Indices().end()});
}

}  // namespace vantor
