#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class Collider;
class RigidBody;

// The beginning of a touch between two solid things, as one of them sees it.
struct Contact {
  // The other side. The body is empty for fixed scenery.
  Ref<Collider> collider;
  Ref<RigidBody> body;
  // The other body's velocity just before the impact.
  Vec3 velocity;
  Vec3 point;
};

// For a component that hears of touches, which are reported after each fixed step. It sits on the
// body's node, or on the collider's own when that has no body.
class ContactListener {
 public:
  virtual ~ContactListener() = default;

  virtual void HandleContactBegin(const Contact&) {}

  // Both the trigger's side and the body in it hear these. No exit is reported when either collider
  // is disabled, deactivated or destroyed, or when their layers no longer meet.
  virtual void HandleTriggerEnter(Collider& /*other*/) {}
  virtual void HandleTriggerExit(Collider& /*other*/) {}
};

}  // namespace vantor
