#pragma once

#include <optional>

#include "engine/physics/pose.h"
#include "engine/scene/component.h"

namespace vantor {

class Actor;
class RigidBody;

// A sprung wheel that carries the nearest body above it over the fixed scenery that its layer
// meets. Its node marks the hub of the wheel at rest, whatever the body weighs. Without a body it
// just hangs there.
class WheelCollider : public Component {
 public:
  ~WheelCollider() override;

  float Radius() const { return _radius; }
  bool IsGrounded() const { return _isGrounded; }

  // Degrees to the right.
  float SteerAngle() const { return _steerAngle; }
  void SetSteerAngle(float degrees) { _steerAngle = degrees; }
  float BrakeTorque() const { return _brakeTorque; }
  void SetBrakeTorque(float torque) { _brakeTorque = torque; }
  float MotorTorque() const { return _motorTorque; }
  void SetMotorTorque(float torque);

  // With the spring's travel, the steering and the spin; interpolated in a frame.
  Pose WorldPose() const;
  // The same relative to the node's parent, so that a sibling shows the wheel without working out
  // any world pose. Exact while the scales above the wheel are uniform.
  Pose LocalPose() const;

  // The node that shows the wheel: put at the wheel's pose now, and in every frame once the bodies
  // have taken theirs, until another or none is given. A sibling of the hub is placed by its local
  // pose.
  void SetVisual(Ref<Node> visual);

  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override { Invalidate(); }
  void HandleDisable() override { Invalidate(); }
  void HandleParentChanged() override { Invalidate(); }
  void HandleLayerChanged() override { Invalidate(); }
  void HandleDestroy() override { SetVisual({}); }

 private:
  friend class Physics;
  friend class RigidBody;

  struct Look {
    // How far the hub is above its place of rest.
    float lift = 0;
    float spin = 0;
  };

  // What a grounded wheel gives its body in a step.
  struct Push {
    Vec3 impulse;
    Vec3 point;
  };

  Look ShownLook() const;
  void Invalidate();
  void Mount(RigidBody& body, const Pose& bodyPose);
  void BeginStep();
  // Feels for the ground and works out this step's push on the `mass` that the wheel carries, if
  // it touches.
  std::optional<Push> Sense(const Actor& body, const Pose& bodyPose, float mass);
  Vec3 GripImpulse(Vec3 velocity, Vec3 heading, Vec3 normal, float mass, float load) const;
  void ShowVisual() const;

  // What showing the wheel reads comes first, beside the node; then what sensing reads and
  // writes, together, since both passes run over hundreds of cars.
  Ref<Node> _visual;
  // Units of the node's parent in a metre of lift, by the scales when mounted.
  float _liftToParent = 1;
  Look _look;
  Look _previousLook;
  float _steerAngle = 0;
  float _brakeTorque = 0;
  float _motorTorque = 0;

  float _radius = 0.35f;
  float _travel = 0.15f;
  // For each unit of mass carried, so that one setting suits every car.
  float _spring = 300;
  float _damper = 22;
  float _grip = 1;

  Pose _mount;
  float _scale = 1;
  // What the wheel rolls on, by the layer of its node when mounted.
  uint32_t _ground = 0;
  bool _isGrounded = false;
  float _rollSpeed = 0;

  Ref<RigidBody> _body;
  // Whether physics has the wheel on its list of those to show.
  bool _isShown = false;
};

}  // namespace vantor
