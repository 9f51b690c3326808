/*
 * Lets one piece of a barrier break off under physics and return to its place. A contact is only
 * reported; the piece breaks when Activated is called, which lets the presenter break all pieces
 * together.
 */
#include "road/railroad/railroad_barrier_destroyable.h"

#include "engine/content/content.h"
#include "engine/physics/rigid_body.h"
#include "foundations/extensions/scene_helpers.h"
#include "road/layers.h"

namespace vantor {

namespace {

// For each unit of the hitting body's velocity.
constexpr float kExplosionForce = 30;

}  // namespace

VANTOR_CONTENT_TYPE(RailroadBarrierDestroyable);

void RailroadBarrierDestroyable::Activated(Vec3 position, Vec3 velocity) {
  // The presenter calls this for all parts on every reported hit, so repeats must do nothing.
  if (std::exchange(_isCrashed, true)) return;
  if (!_rb) _rb = GetNode().GetComponent<RigidBody>();
  ExtensionMethods::SetLayer(&GetNode(), Layers::Parallel());
  _rb->SetKinematic(false);
  _rb->SetUsesGravity(true);
  _rb->WakeUp();
  // A hit at a speed of 10 gives a force of 300.
  _rb->AddForceAtPoint(velocity * kExplosionForce, position);
}

void RailroadBarrierDestroyable::Restore() {
  // Before the first frame there is no stored place to return to.
  if (!_rb || !_hasStarted || !_isCrashed) return;
  _isCrashed = false;
  _rb->SetKinematic(true);
  _rb->SetUsesGravity(false);

  Node& part = GetNode();
  // The parent goes first, because the stored position and angles are relative to it.
  part.SetParent(_parent);
  part.SetLocalEulerAngles(_startRotation);
  part.SetLocalPosition(_startPosition);
  part.SetLayer(_layer);
}

void RailroadBarrierDestroyable::Describe(Fields& fields) {
  fields("crashEffect", _crashEffect);
  fields("rb", _rb);
}

void RailroadBarrierDestroyable::HandleStart() {
  const Node& part = GetNode();
  _hasStarted = true;
  _parent = part.Parent();
  _startPosition = part.LocalPosition();
  _startRotation = part.LocalEulerAngles();
  _layer = part.Layer();
}

void RailroadBarrierDestroyable::HandleContactBegin(const Contact& contact) {
  // Contacts without a body are ignored.
  if (!_isCrashed && contact.body) OnCrashed.Raise(contact.point, contact.velocity);
}

}  // namespace vantor
