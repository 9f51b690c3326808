/*
 * Turns the presenter's speed changes into the animator's isMoving flag, which is touched only
 * when the speed crosses the minimum.
 */
#include "road/vehicles/parts/vehicle_animator_controller.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "road/vehicles/vehicle_vantor_presenter.h"

namespace vantor {

VANTOR_CONTENT_TYPE(VehicleAnimatorController);

void VehicleAnimatorController::Construct(const Ref<VehicleVantorPresenter>& presenter) {
  // Goes first, since the base clears the subscriptions.
  VehiclePresenterComponent::Construct(presenter);
  _subscriptions +=
      presenter->OnSpeedChanged.Add(this, &VehicleAnimatorController::SpeedChangedHandler);
}

void VehicleAnimatorController::Describe(Fields& fields) {
  fields("animator", _animator);
  fields("minSpeed", _minSpeed);
}

void VehicleAnimatorController::SpeedChangedHandler(float speed) {
  // With a minimum of 0.1, speeds of 5, 8 and 0 set the flag twice, at 5 and at 0.
  if ((speed > _minSpeed) == _isMoving) return;
  _isMoving = !_isMoving;
  _animator->SetBool("isMoving", _isMoving);
}

}  // namespace vantor
