/*
 * Turns an enabled collider into a part of its body's actor or into an actor of its own. Changes
 * go through Invalidate, which queues the collider as stale, and Place later withdraws what was
 * there and puts it in anew. Moves of a collider with its own actor are cheaper: FollowNode
 * teleports the actor and asks for a rebuild only when the scale has changed.
 */
#include "engine/physics/collider.h"

#include "engine/content/content.h"
#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(BoxCollider);
VANTOR_CONTENT_TYPE(SphereCollider);

Collider::Collider() = default;
Collider::~Collider() = default;

int Collider::Layer() const { return GetNode().Layer(); }

Ref<RigidBody> Collider::Body() const { return RigidBody::Above(GetNode()); }

void Collider::SetMaterial(std::shared_ptr<PhysicsMaterial> material) {
  // An actor takes its material only when it is built, so a new one means a rebuild.
  if (_material == material) return;
  _material = std::move(material);
  Invalidate();
}

void Collider::Describe(Fields& fields) {
  fields("center", _center);
  fields("isTrigger", _isTrigger);
  fields("material", _material);
}

void Collider::HandleEnable() {
  _serial = ++Physics::Current()._lastSerial;
  Invalidate();
}

void Collider::HandleDisable() {
  _serial = 0;
  Withdraw();
}

ActorPart Collider::MakePart(const Pose& frame, bool mustBeConvex) {
  const Node& node = GetNode();
  const Vec3 scale = node.WorldScale();
  // The shape is kept until the scale or the need for convexity changes. A null shape is not
  // remembered, so each call tries again.
  if (!_shape || scale != _shapeScale || mustBeConvex != _isShapeConvex) {
    _shape = CreateShape(scale, mustBeConvex);
    _shapeScale = scale;
    _isShapeConvex = mustBeConvex;
  }
  const Pose pose{node.ToWorld(_center), node.Rotation()};
  return {this, _serial, Layer(), _shape, pose.RelativeTo(frame)};
}

void Collider::Invalidate() {
  // The flag keeps the collider from being queued twice before Place clears it. An inactive
  // collider is not marked at all, so enabling it can still queue it.
  if (!IsActiveAndEnabled() || std::exchange(_isStale, true)) return;
  Physics::Current()._staleColliders.emplace_back(this);
}

void Collider::Withdraw() {
  if (_owner) _owner->Invalidate();
  _owner = nullptr;
  if (_actor) std::erase(Physics::Current()._looseColliders, this);
  _actor.reset();
}

void Collider::Place() {
  _isStale = false;
  Withdraw();
  if (!IsActiveAndEnabled()) return;

  const Ref<RigidBody> body = Body();
  // A solid collider under a body becomes part of that body's actor, while a trigger gets its own
  // even there.
  if (body && !_isTrigger) return body->Invalidate();

  const Pose pose = Pose::Of(GetNode());
  const ActorPart part = MakePart(pose, _isTrigger);
  if (!part.shape) return;

  Physics& physics = Physics::Current();
  _actor = std::make_unique<Actor>(*physics._world, _serial);
  _actor->Build({.kind = _isTrigger ? Actor::Kind::Trigger : Actor::Kind::Fixed,
                 .body = body,
                 .parts = {part},
                 .material = _material},
                pose);
  // Build has just used this pose, so FollowNode has to act only on later changes.
  _poseVersion = GetNode().PoseVersion();
  physics._looseColliders.push_back(this);
}

// Needs an actor, which the colliders in _looseColliders have.
void Collider::FollowNode() {
  const Node& node = GetNode();
  if (std::exchange(_poseVersion, node.PoseVersion()) == node.PoseVersion()) return;
  _actor->Teleport(Pose::Of(node));
  if (node.WorldScale() != _shapeScale) Invalidate();
}

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("size", _size);
}

std::shared_ptr<Shape> BoxCollider::CreateShape(Vec3 scale, bool) const {
  return Shape::Box(_size * scale);
}

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("radius", _radius);
}

std::shared_ptr<Shape> SphereCollider::CreateShape(Vec3 scale, bool) const {
  const Vec3 size = glm::abs(scale);
  // A sphere stays round under uneven scale by following the largest axis: radius 0.5 at scale (1,
  // -3, 2) gives 1.5.
  return Shape::Sphere(_radius * std::max({size.x, size.y, size.z}));
}

}  // namespace vantor
