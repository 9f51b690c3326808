#pragma once

#include "engine/content/authored.h"

namespace vantor {

// How a collider's surface slides and bounces.
class PhysicsMaterial : public Asset {
 public:
  static constexpr float kDefaultFriction = 0.6f;

  float Friction() const { return _friction; }
  // The share of the speed of an impact that is given back, from 0 to 1.
  float Bounciness() const { return _bounciness; }

  void Describe(Fields& fields) override;

 private:
  float _friction = kDefaultFriction;
  float _bounciness = 0;
};

}  // namespace vantor
