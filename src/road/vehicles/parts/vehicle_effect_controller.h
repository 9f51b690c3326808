#pragma once

#include <vector>

#include "road/vehicles/direction.h"
#include "road/vehicles/parts/vehicle_presenter_component.h"

namespace vantor {

class ParticleSystem;

// Fits the sprite sheets of a model's particles to the car's direction and speed.
class VehicleEffectController : public VehiclePresenterComponent {
 public:
  void Construct(const Ref<VehicleVantorPresenter>& presenter) override;

  void EnableAll() { SetAllActive(true); }
  void DisableAll() { SetAllActive(false); }

  void Describe(Fields& fields) override;

 private:
  void SetAllActive(bool isActive);
  void DirectionChangedHandler(Direction direction);
  void SpeedChangedHandler(float speed);

  std::vector<Ref<ParticleSystem>> _particles;
  float _minSpeed = 0.1f;
  bool _isMoving = false;
};

}  // namespace vantor
