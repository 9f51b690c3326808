/*
 * Turns a body loose at a crash: its rotation is unlocked, its damping replaced, and then a push
 * and a spin are added.
 */
#include "road/vehicles/explosion.h"

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "foundations/extensions/scene_helpers.h"

namespace vantor {

void Explosion::Apply(RigidBody& body, Vec3 point) const {
  body.SetRotationFrozen(false);
  body.SetLinearDamping(drag);
  body.SetAngularDamping(angularDrag);
  body.AddExplosionAcceleration(force, point, radius);

  // Dropping the vertical part leaves a level axis, so the body tumbles over instead of spinning
  // flat.
  const Vec3 axis = Normalized(ExtensionsBase::NoY(Random::Global().InsideUnitSphere()));
  body.AddAngularAcceleration(axis * torqueForce);
}

}  // namespace vantor
