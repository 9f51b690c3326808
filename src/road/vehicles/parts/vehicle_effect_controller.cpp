/*
 * Listens to the presenter's speed and direction and passes them to each particle system's sprite
 * sheet. The direction picks the row whenever it changes, while the speed sets the cycle count
 * only at the moment the car starts moving.
 */
#include "road/vehicles/parts/vehicle_effect_controller.h"

#include "engine/content/content.h"
#include "engine/render/particle_system.h"
#include "road/vehicles/vehicle_vantor_presenter.h"

namespace vantor {

VANTOR_CONTENT_TYPE(VehicleEffectController);

namespace {

constexpr float kSpeedForMaxFxCycle = 10;
constexpr int kMinFxCycle = 3;
constexpr int kDeltaFxCycle = 3;

}  // namespace

void VehicleEffectController::Construct(const Ref<VehicleVantorPresenter>& presenter) {
  // The base clears old subscriptions, so it has to run before the two below are added.
  VehiclePresenterComponent::Construct(presenter);
  _subscriptions +=
      presenter->OnSpeedChanged.Add(this, &VehicleEffectController::SpeedChangedHandler);
  _subscriptions +=
      presenter->OnDirectionChange.Add(this, &VehicleEffectController::DirectionChangedHandler);
}

void VehicleEffectController::Describe(Fields& fields) {
  fields("particles", _particles);
  fields("minSpeed", _minSpeed);
}

void VehicleEffectController::SetAllActive(bool isActive) {
  for (const Ref<ParticleSystem>& system : _particles) system->GetNode().SetActive(isActive);
}

void VehicleEffectController::DirectionChangedHandler(Direction direction) {
  for (const Ref<ParticleSystem>& system : _particles) {
    // The enum's numeric values are the row numbers, so reordering Direction would show the wrong
    // rows.
    system->SetSheetRow(static_cast<int>(direction));
  }
}

void VehicleEffectController::SpeedChangedHandler(float speed) {
  if ((speed > _minSpeed) == _isMoving) return;
  _isMoving = !_isMoving;
  if (!_isMoving) return;

  const float counted = Clamp(speed, 0.0f, kSpeedForMaxFxCycle);
  // From 3 cycles at a crawl to 6 at speed 10 and above; speed 5 gives 3 + 1.5 cut to 1, which is
  // 4.
  const int cycles = kMinFxCycle + Truncate(counted * kDeltaFxCycle / kSpeedForMaxFxCycle);
  for (const Ref<ParticleSystem>& system : _particles) system->SetSheetCycleCount(cycles);
}

}  // namespace vantor
