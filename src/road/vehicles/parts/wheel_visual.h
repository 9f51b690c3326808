#pragma once

#include "engine/scene/component.h"

namespace vantor {

class WheelCollider;

// One wheel of a car model: steers and brakes its collider, and keeps the visible wheel on it. The
// collider places the visible wheel in each frame, in one pass with every other car's wheels.
class WheelVisual : public Component {
 public:
  bool Forward() const { return _forward; }
  // Made on first use when the model has none.
  const Ref<Node>& WheelTransform();
  bool OnGround();

  // Switches the collider along with the component.
  void SetEnabled(bool enabled);
  // Eases the steering towards the angle, within the lock.
  void SetAngle(float angle, float deltaTime);
  void SetBrake(float brake);
  // Only for a driven wheel.
  void SetForce(float force);

  void Describe(Fields& fields) override;

 private:
  void HandleStart() override;
  void HandleEnable() override;
  void HandleDisable() override;
  // From the first frame on, while enabled.
  void Show();
  const Ref<WheelCollider>& Wheel();

  Ref<WheelCollider> _wheelCollider;
  Ref<Node> _wheelTransform;
  bool _forward = false;
  bool _drive = false;
  bool _isStarted = false;
};

// Marks a node as a wheel.
class WheelLogic : public Component {};

namespace ExtensionsBase {

void SetBrake(const std::vector<Ref<WheelVisual>>& wheels, float brake);

}  // namespace ExtensionsBase

}  // namespace vantor
