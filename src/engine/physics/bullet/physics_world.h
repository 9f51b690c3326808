#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/layer_table.h"

class btRigidBody;

namespace vantor {

class Actor;
struct ActorPart;

// Bullet's world, in the engine's terms.
class PhysicsWorld {
 public:
  enum class RayTargets { All, FixedScenery };

  struct Hit {
    const Actor* actor;
    const ActorPart* part;
    Vec3 point;
    Vec3 normal;
    float distance;
  };

  // Two colliders that were in touch, or very nearly, in the last step.
  struct Overlap {
    const Actor* actors[2];
    const ActorPart* parts[2];
    Vec3 point;
    bool isTouching;
  };

  PhysicsWorld();
  ~PhysicsWorld();

  void Add(btRigidBody& object);
  void Remove(btRigidBody& object);
  void UpdateBounds(btRigidBody& object);
  // Wakes whatever may be resting on the object.
  void WakeAround(const btRigidBody& object);

  void Step(float seconds);
  // Good until an actor changes.
  const std::vector<Overlap>& CollectOverlaps();

  // The ray's direction has length 1.
  std::optional<Hit> Raycast(const Ray& ray, float length, LayerMask layers,
                             RayTargets targets) const;

 private:
  struct Native;

  std::unique_ptr<Native> _native;
  std::vector<Overlap> _overlaps;
};

}  // namespace vantor
