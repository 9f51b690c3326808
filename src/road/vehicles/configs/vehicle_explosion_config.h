/*
 * Wraps an explosion as a config, so that the force, spin and damping of a crash come from content
 * while the explosion itself does the work.
 */
#pragma once

#include "foundations/static_config.h"
#include "road/vehicles/explosion.h"

namespace vantor {

// How a crash throws a vehicle.
class VehicleExplosionConfig : public StaticConfig {
 public:
  float Force() const { return _explosion.force; }
  float TorqueForce() const { return _explosion.torqueForce; }
  float Radius() const { return _explosion.radius; }
  float AngularDrag() const { return _explosion.angularDrag; }
  float Drag() const { return _explosion.drag; }

  void Apply(RigidBody& body, Vec3 point) const { _explosion.Apply(body, point); }

  void Describe(Fields& fields) override;

 private:
  // Starts with the defaults that the explosion declares.
  Explosion _explosion;
};

}  // namespace vantor
