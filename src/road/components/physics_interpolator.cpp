/*
 * Smooths a body's motion for display: each update moves a kept position and rotation part of the
 * way towards the body's, then writes both to the trailing node.
 */
#include "road/components/physics_interpolator.h"

#include "engine/content/content.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"
#include "road/rotation_lerp.h"

namespace vantor {

VANTOR_CONTENT_TYPE(PhysicsInterpolator);

void PhysicsInterpolator::Describe(Fields& fields) {
  fields("rigidbody", _rigidbody);
  fields("transform", _transform);
  fields("lerpPositionSpeed", _lerpPositionSpeed);
  fields("lerpRotationSpeed", _lerpRotationSpeed);
}

void PhysicsInterpolator::HandleStart() {
  if (!_transform) _transform = &GetNode();
  // Starting from where the node stands keeps the first update from sweeping in from the default
  // position.
  _position = _transform->Position();
  _rotation = _transform->Rotation();
}

void PhysicsInterpolator::HandleUpdate() {
  // At speed 25 and a frame of 0.02 s the share is 0.5, so half of the gap closes.
  _position = Lerp(_position, _rigidbody->Position(), Time::Delta() * _lerpPositionSpeed);
  _rotation = NormalizedLerp(_rotation, _rigidbody->Rotation(), Time::Delta() * _lerpRotationSpeed);
  _transform->SetPosition(_position);
  _transform->SetRotation(_rotation);
}

}  // namespace vantor
