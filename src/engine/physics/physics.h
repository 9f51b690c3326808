#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/layer_table.h"

namespace vantor {

class Collider;
class PhysicsWorld;
class RigidBody;
class TouchTracker;

struct RayHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  bool isTrigger = false;
};

// Steps the scene's bodies after each fixed update, then reports what touched.
class Physics : public System, public EngineOwned<Physics> {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  Physics();
  ~Physics() override;

  // The closest collider on one of the layers, solid or trigger, as it stood at the last step.
  static std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = {});

  void BeforeFixedUpdate() override;
  void AfterFixedUpdate() override;
  void BeforeUpdate() override;

 private:
  friend class Collider;
  friend class RigidBody;
  friend class WheelCollider;

  // Changes to colliders and bodies are gathered, since they come a whole tree at a time.
  void ApplyChanges();

  std::unique_ptr<PhysicsWorld> _world;
  std::unique_ptr<TouchTracker> _touches;
  std::vector<RigidBody*> _bodies;
  // The colliders that have an actor of their own.
  std::vector<Collider*> _looseColliders;
  // The wheels that show themselves on a node of their own.
  std::vector<WheelCollider*> _shownWheels;
  // What the wheels of the body being prepared push it with, kept to save allocating each step.
  std::vector<WheelCollider::Push> _wheelPushes;
  std::vector<Ref<Collider>> _staleColliders;
  std::vector<Ref<RigidBody>> _staleBodies;
  uint64_t _lastSerial = 0;
};

}  // namespace vantor
