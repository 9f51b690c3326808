#pragma once

#include "road/vehicles/parts/vehicle_presenter_component.h"

namespace vantor {

class Animator;

// Tells a model's animator whether the car is moving.
class VehicleAnimatorController : public VehiclePresenterComponent {
 public:
  void Construct(const Ref<VehicleVantorPresenter>& presenter) override;

  void Describe(Fields& fields) override;

 private:
  void SpeedChangedHandler(float speed);

  Ref<Animator> _animator;
  float _minSpeed = 0.1f;
  bool _isMoving = false;
};

}  // namespace vantor
