/*
 * Runs each fixed step and answers ray queries. Gathered changes are applied first, then poses and
 * velocities go to the world, it steps, and the results come back to the bodies before listeners
 * hear of touches.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/bullet/actor.h"
#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/touch_tracker.h"
#include "engine/physics/wheel_collider.h"

namespace vantor {

Physics::Physics()
    : _world(std::make_unique<PhysicsWorld>()), _touches(std::make_unique<TouchTracker>()) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
  Physics& physics = Current();
  physics.ApplyChanges();
  // A unit direction makes the length and the hit distance world units, however long the given
  // direction was.
  const auto hit = physics._world->Raycast({ray.origin, Normalized(ray.direction)}, length, layers,
                                           PhysicsWorld::RayTargets::All);
  if (!hit) return std::nullopt;
  return RayHit{hit->part->collider, hit->point, hit->normal, hit->distance,
                hit->actor->GetKind() == Actor::Kind::Trigger};
}

void Physics::BeforeFixedUpdate() {
  for (RigidBody* body : _bodies) body->BeginStep();
}

void Physics::AfterFixedUpdate() {
  ApplyChanges();
  for (Collider* collider : _looseColliders) collider->FollowNode();
  for (RigidBody* body : _bodies) body->PrepareSimulation();

  _world->Step(Time::kFixedStep);

  // Must come before FinishSimulation, which overwrites the velocities from before the impact that
  // the touches record.
  _touches->Update(_world->CollectOverlaps());
  for (RigidBody* body : _bodies) body->FinishSimulation();
  _touches->Report();
}

void Physics::BeforeUpdate() {
  for (RigidBody* body : _bodies) body->ShowInterpolated(Time::StepFraction());
  for (const WheelCollider* wheel : _shownWheels) wheel->ShowVisual();
}

void Physics::ApplyChanges() {
  for (const Ref<Collider>& collider : _staleColliders) {
    // An entry whose object has gone since it was queued tests false and is skipped.
    if (collider) Guarded([&] { collider->Place(); });
  }
  _staleColliders.clear();

  for (const Ref<RigidBody>& body : _staleBodies) {
    if (body) body->Rebuild();
  }
  _staleBodies.clear();
}

}  // namespace vantor
