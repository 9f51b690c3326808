/*
 * Ties the police car's tuning to its content names and gives the body its two physical changes:
 * the blast of a crash and the hold at the start.
 */
#include "road/pursuit/chaser.h"

#include "engine/content/content.h"
#include "engine/physics/physics_material.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Chaser);

void Chaser::RigidbodyExplosion(Vec3 position) { _explosion.Apply(*_rigidbody, position); }

void Chaser::Describe(Fields& fields) {
  fields("modelRefPath", _modelRefPath);
  fields("rigidbody", _rigidbody);
  fields("modelParent", _modelParent);
  fields("time", _time);
  fields("rotationSpeed", _rotationSpeed);
  fields("crashMaterial", _crashMaterial);
  fields("normalMaterial", _normalMaterial);
  fields("crashEffect", _crashEffect);
  fields("screenEffect", _screenEffect);
  fields("SirenSound", _sirenSound);
  // These five keys fill the one _explosion struct that RigidbodyExplosion applies.
  fields("crashForce", _explosion.force);
  fields("crashTorqueForce", _explosion.torqueForce);
  fields("crashRadius", _explosion.radius);
  fields("ExplosionDrag", _explosion.drag);
  fields("ExplosionAngularDrag", _explosion.angularDrag);
}

// Kinematic, so that physics leaves the parked car alone until ChaserPresenter::ResetRigidbody
// makes it dynamic again.
void Chaser::HandleStart() { _rigidbody->SetKinematic(true); }

}  // namespace vantor
