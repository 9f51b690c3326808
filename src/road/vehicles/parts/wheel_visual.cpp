/*
 * Passes steering, motor and brake values to a wheel collider and hands it the node to show as the
 * wheel. Both the collider and the visible node are found or made on first use if the content
 * names none. The node is attached from start on, and taken off the collider while the component
 * is disabled.
 */
#include "road/vehicles/parts/wheel_visual.h"

#include "engine/content/content.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(WheelVisual);
VANTOR_CONTENT_TYPE(WheelLogic);

namespace {

constexpr float kSteeringLock = 60;
// The share of the way to the wanted angle that is covered each second.
constexpr float kSteeringRate = 5;

// A driven wheel that gets no more than this torque is braked instead.
constexpr float kIdleTorque = 1;
constexpr float kEngineBrake = 1000;

}  // namespace

const Ref<Node>& WheelVisual::WheelTransform() {
  if (_wheelTransform) return _wheelTransform;
  // Made beside this node, under the same parent, and moved to where this node stands.
  _wheelTransform = Node::Create(GetNode().Name() + ".visual", GetNode().Parent());
  _wheelTransform->SetPosition(GetNode().Position());
  return _wheelTransform;
}

bool WheelVisual::OnGround() { return Wheel()->IsGrounded(); }

void WheelVisual::SetEnabled(bool enabled) {
  Component::SetEnabled(enabled);
  Wheel()->SetEnabled(enabled);
}

void WheelVisual::SetAngle(float angle, float deltaTime) {
  const float target = Clamp(angle, -kSteeringLock, kSteeringLock);
  // Closes a share of the gap in each call: from 0 towards 60 with a step of 0.02 s, a tenth of
  // the way, to 6.
  Wheel()->SetSteerAngle(Lerp(Wheel()->SteerAngle(), target, kSteeringRate * deltaTime));
}

void WheelVisual::SetBrake(float brake) { Wheel()->SetBrakeTorque(brake); }

void WheelVisual::SetForce(float force) {
  if (!_drive) return;
  Wheel()->SetMotorTorque(force);
  // Also replaces any brake set earlier on a driven wheel: a force of 1 or less, negative ones
  // included, brakes it, and more releases it.
  SetBrake(force > kIdleTorque ? 0 : kEngineBrake);
}

void WheelVisual::Describe(Fields& fields) {
  fields("wheelCollider", _wheelCollider);
  fields("wheelTransform", _wheelTransform);
  fields("forward", _forward);
  fields("drive", _drive);
}

void WheelVisual::HandleStart() {
  _isStarted = true;
  Show();
}

void WheelVisual::HandleEnable() {
  // Enabling can come before the start; HandleStart then attaches the wheel.
  if (_isStarted) Show();
}

void WheelVisual::HandleDisable() {
  // Checks the field itself, since a collider that was never looked up has no wheel to let go.
  if (_wheelCollider) _wheelCollider->SetVisual({});
}

void WheelVisual::Show() {
  if (Wheel()) _wheelCollider->SetVisual(WheelTransform());
}

const Ref<WheelCollider>& WheelVisual::Wheel() {
  // Looked up again on each call until one is found, so the result can still be null.
  if (!_wheelCollider) _wheelCollider = GetNode().GetComponent<WheelCollider>();
  return _wheelCollider;
}

void ExtensionsBase::SetBrake(const std::vector<Ref<WheelVisual>>& wheels, float brake) {
  for (const Ref<WheelVisual>& wheel : wheels) wheel->SetBrake(brake);
}

}  // namespace vantor
