#pragma once

#include "engine/core/math.h"

namespace vantor {

class RigidBody;

// How a crash throws a body. The forces are accelerations, so they suit any mass.
struct Explosion {
  // Frees the body's rotation, pushes it away from the point and spins it about a random level
  // axis.
  void Apply(RigidBody& body, Vec3 point) const;

  float force = 150;
  float torqueForce = 250;
  float radius = 7.5f;
  float angularDrag = 0.5f;
  float drag = 0.6f;
};

}  // namespace vantor
