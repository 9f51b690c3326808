/*
 * Waits for the presenter's explosion event and applies the forces and drags set in the content to
 * the rigid body at the point of the blast.
 */
#include "road/vehicles/parts/vehicle_exploder.h"

#include "engine/content/content.h"
#include "engine/physics/rigid_body.h"
#include "road/vehicles/vehicle_vantor_presenter.h"

namespace vantor {

VANTOR_CONTENT_TYPE(VehicleExploder);

void VehicleExploder::Construct(const Ref<VehicleVantorPresenter>& presenter) {
  // Clearing the old subscriptions first means that constructing again leaves one handler, where
  // two would push the body twice.
  VehiclePresenterComponent::Construct(presenter);
  _subscriptions += presenter->Explosion_.Add(this, &VehicleExploder::OnExplosion);
}

void VehicleExploder::FreezeRotation(bool on) { _rigidbody->SetRotationFrozen(on); }

void VehicleExploder::Describe(Fields& fields) {
  // The body comes from the content and is used without a check, so it must be set there.
  fields("rigidbody", _rigidbody);
  fields("crashForce", _explosion.force);
  fields("crashTorqueForce", _explosion.torqueForce);
  fields("crashRadius", _explosion.radius);
  fields("ExplosionAngularDrag", _explosion.angularDrag);
  fields("ExplosionDrag", _explosion.drag);
}

void VehicleExploder::OnExplosion(Vec3 point) { _explosion.Apply(*_rigidbody, point); }

}  // namespace vantor
