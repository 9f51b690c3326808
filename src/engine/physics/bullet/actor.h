#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/pose.h"

class btCollisionObject;
class btCompoundShape;
class btRigidBody;

namespace vantor {

class Collider;
class PhysicsMaterial;
class PhysicsWorld;
class RigidBody;
class Shape;

// One collider's share of an actor.
struct ActorPart {
  Ref<Collider> collider;
  uint64_t serial = 0;
  int layer = 0;
  std::shared_ptr<Shape> shape;
  Pose pose;
};

// One object in Bullet's world: a body with all its solid colliders, a fixed collider or a trigger.
class Actor {
 public:
  enum class Kind { Dynamic, Kinematic, Fixed, Trigger };

  struct Description {
    Kind kind = Kind::Fixed;
    // The body itself, or the one that a trigger rides on.
    Ref<RigidBody> body;
    // Posed relative to the actor. Only a body has other than exactly one.
    std::vector<ActorPart> parts;
    std::shared_ptr<PhysicsMaterial> material;
    std::optional<Vec3> centerOfMass;
    float mass = 0;
  };

  Actor(PhysicsWorld& world, uint64_t id);
  Actor(const Actor&) = delete;
  Actor& operator=(const Actor&) = delete;
  ~Actor();

  static const Actor& Of(const btCollisionObject& object);

  // Puts the actor into the world, anew if it was there.
  void Build(Description description, const Pose& pose);

  uint64_t Id() const { return _id; }
  Kind GetKind() const { return _description.kind; }
  const Ref<RigidBody>& Body() const { return _description.body; }
  const PhysicsWorld& World() const { return _world; }
  // By the index that Bullet reports, which for a lone collider may be a triangle's.
  const ActorPart& Part(int index) const;
  uint32_t Layers() const { return _layers; }
  bool Meets(const Actor& other) const;

  Pose GetPose() const;
  void Teleport(const Pose& pose);
  Vec3 LocalCenterOfMass() const { return _centerOfMass; }
  Vec3 WorldCenterOfMass() const;

  bool IsSleeping() const;
  void WakeUp();

  // For a dynamic actor, before each step.
  void SetMotion(Vec3 velocity, Vec3 angularVelocity, Vec3 gravity, bool isRotationFrozen);
  void ApplyImpulse(Vec3 impulse, Vec3 point);
  void ApplyForce(Vec3 force, Vec3 torque);

  Vec3 Velocity() const;
  Vec3 AngularVelocity() const;
  Vec3 VelocityAt(Vec3 point) const;

 private:
  void Remove();
  void BuildCompound();
  void ApplyMass();
  void ApplyMaterial();
  void Place(const Pose& pose);

  // What a body's step and the pair filter read comes first, so that it takes one line rather
  // than three in passes over hundreds of bodies.
  std::unique_ptr<btRigidBody> _native;
  PhysicsWorld& _world;
  // Bullet turns an object about its origin, so that origin is put here.
  Vec3 _centerOfMass;
  uint32_t _layers = 0;
  uint32_t _meets = 0;
  Description _description;

  uint64_t _id;
  std::unique_ptr<btCompoundShape> _compound;
};

}  // namespace vantor
