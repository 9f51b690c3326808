#pragma once

#include "engine/physics/collider.h"

namespace vantor {

class Mesh;

// The triangles of a mesh as fixed scenery; its convex hull on a body or as a trigger.
class MeshCollider : public Collider {
 public:
  void Describe(Fields& fields) override;

 private:
  std::shared_ptr<Shape> CreateShape(Vec3 scale, bool mustBeConvex) const override;

  std::shared_ptr<Mesh> _mesh;
};

}  // namespace vantor
