#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/pose.h"
#include "engine/scene/component.h"

namespace vantor {

class Actor;
class WheelCollider;

// Moves its node by physics. Its shape is every enabled solid collider on the node and its active
// descendants down to the next body, as they stood when one of them was last added or removed.
//
// In a fixed step the node has the true pose; in a frame, one between the last two steps. A pose
// written to the node reaches the body and leaves its velocity alone.
class RigidBody : public Component {
 public:
  RigidBody();
  ~RigidBody() override;

  // The true pose, also in a frame.
  Vec3 Position();
  Quat Rotation();

  // Writes are ignored while the body is kinematic. Angular velocity is in radians a second.
  Vec3 Velocity() const { return _velocity; }
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const { return _angularVelocity; }
  void SetAngularVelocity(Vec3 velocity);

  // A kinematic body stays where its node is put, and stops others like a wall.
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool isKinematic);
  bool UsesGravity() const { return _usesGravity; }
  void SetUsesGravity(bool usesGravity);
  float Mass() const { return _mass; }
  void SetMass(float mass);
  // Physics does not turn a body whose rotation is frozen; its node still can.
  bool IsRotationFrozen() const { return _isRotationFrozen; }
  void SetRotationFrozen(bool isFrozen);

  // The share of the velocity that is lost each second.
  float LinearDamping() const { return _linearDamping; }
  void SetLinearDamping(float rate) { _linearDamping = rate; }
  float AngularDamping() const { return _angularDamping; }
  void SetAngularDamping(float rate) { _angularDamping = rate; }

  // Each acts for the next step only, provided that the body is dynamic by then.
  void AddForceAtPoint(Vec3 force, Vec3 point);
  void AddAngularAcceleration(Vec3 acceleration);
  // Pushes away from the origin, fading to nothing at the radius.
  void AddExplosionAcceleration(float strength, Vec3 origin, float radius);

  bool IsSleeping() const;
  void WakeUp();

  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;
  void HandleDisable() override;

 private:
  friend class Collider;
  friend class Physics;
  friend class WheelCollider;

  struct Pushes {
    Vec3 force;
    Vec3 torque;
    Vec3 acceleration;
    Vec3 angularAcceleration;
  };

  // The nearest enabled body at or above a node.
  static Ref<RigidBody> Above(Node& node);

  void Invalidate();
  void InvalidateBelow();
  void Rebuild();
  void MountWheels(const Pose& nodePose);
  Pose TruePose();
  Vec3 WorldCenterOfMass();

  void BeginStep();
  void PrepareSimulation();
  void FinishSimulation();
  void ShowInterpolated(float fraction);
  void TakeWrittenPose();
  void Show(const Pose& pose);

  // What the passes over all bodies in every step and frame read comes first, together and beside
  // the node, so that a pass finds it in the lines that the one before it has just read.
  bool _isKinematic = false;
  // From the beginning of a fixed step until it is simulated.
  bool _isStepping = false;
  uint32_t _poseVersion = 0;
  Vec3 _velocity;
  Vec3 _angularVelocity;
  Pose _pose;
  Pose _previousPose;
  // What the node was last given and what it then read back, to tell when others write to it.
  Pose _shownPose;
  Pose _nodePose;
  std::unique_ptr<Actor> _actor;

  float _mass = 1;
  float _linearDamping = 0;
  float _angularDamping = 0.05f;
  bool _usesGravity = true;
  bool _isRotationFrozen = false;
  // Relative to the node; the middle of the colliders when not authored.
  std::optional<Vec3> _centerOfMass;
  Pushes _pushes;

  // A wheel that goes or leaves makes the body mount its wheels anew before the next step, and one
  // destroyed unheard takes itself off, so that stepping reads no lifelines of hundreds of wheels.
  std::vector<WheelCollider*> _wheels;
  bool _isStale = false;
};

}  // namespace vantor
