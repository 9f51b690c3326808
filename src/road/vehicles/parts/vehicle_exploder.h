#pragma once

#include "road/vehicles/explosion.h"
#include "road/vehicles/parts/vehicle_presenter_component.h"

namespace vantor {

// Adds a push of its own to the vehicle's explosion.
class VehicleExploder : public VehiclePresenterComponent {
 public:
  void Construct(const Ref<VehicleVantorPresenter>& presenter) override;
  void FreezeRotation(bool on);

  void Describe(Fields& fields) override;

 private:
  void OnExplosion(Vec3 point);

  Ref<RigidBody> _rigidbody;
  Explosion _explosion;
};

}  // namespace vantor
