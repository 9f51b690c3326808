#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

class RigidBody;

// Makes a node, its own unless told otherwise, trail smoothly after a body.
class PhysicsInterpolator : public Component {
 public:
  void Describe(Fields& fields) override;

 protected:
  void HandleStart() override;

 private:
  void HandleUpdate() override;

  Ref<RigidBody> _rigidbody;
  Ref<Node> _transform;
  // The share of the remaining way that is covered each second.
  float _lerpPositionSpeed = 25;
  float _lerpRotationSpeed = 25;

  Vec3 _position;
  Quat _rotation;
};

}  // namespace vantor
