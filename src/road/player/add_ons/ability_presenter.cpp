/*
 * Filters hits into near misses for the ability service, and mirrors that service's begin,
 * progress and end events onto the car's shield object, shielded flag and material alpha. A game
 * stop or a crash takes an active shield down through the same method as a normal end. The shield
 * is resized whenever the player's model is set.
 */
#include "road/player/add_ons/ability_presenter.h"

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "road/player/announcement_service.h"
#include "road/vehicles/parts/shield_sizer.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/ability/ability_service.h"
#include "services/game_loop_service.h"

namespace vantor {

namespace {

// Keeps the shield in sight to its last moment.
constexpr float kLastShieldAlpha = 0.1f;

}  // namespace

AbilityPresenter::AbilityPresenter(VehicleVantorPresenter& vehicle, AbilityService& abilityService,
                                   AnnouncementService& announcement,
                                   GameLoopService& gameLoopService)
    : _vehicle(vehicle),
      _abilityService(abilityService),
      _announcement(announcement),
      _material(vehicle.View()->ShieldRenderer()->OwnMaterial()) {
  _subscriptions += abilityService.AbilityBegin.Add(this, &AbilityPresenter::BeginAbility);
  _subscriptions += abilityService.AbilityProcess.Add(this, &AbilityPresenter::AbilityUpdate);
  _subscriptions += abilityService.AbilityEnd.Add(this, &AbilityPresenter::EndAbility);
  _subscriptions += gameLoopService.OnGameStop.Add([this](bool) { EndIfShielded(); });
  _subscriptions += vehicle.OnCrashed.Add([this](VehicleVantorPresenter&) { EndIfShielded(); });
  _subscriptions += vehicle.OnPlayerModelSet.Add(this, &AbilityPresenter::SetNearMissSize);
}

bool AbilityPresenter::TryIncrementAbility(const Collider& other) {
  if (!_abilityService.IsAvailable()) return false;

  // A vehicle's colliders share a parent, so that it counts only once.
  const Ref<Node> parent = other.GetNode().Parent();
  // The parent is stored even when the distance check below then refuses, so the same vehicle
  // stays refused until a different one comes between.
  if (std::exchange(_previousHitObject, parent) == parent) return false;

  const Vec3 position = _vehicle.View()->Position();
  // Measured from the last place that counted, not the last try: after one at 0, tries at 6 and 9
  // fail and one at 10 passes.
  if (glm::distance(_previousActivationPosition, position) < MinDistanceToPreviousCollision()) {
    return false;
  }

  _previousActivationPosition = position;
  _abilityService.IncrementAbility();
  _announcement.ShowNearMiss(position);
  return true;
}

bool AbilityPresenter::IsShield() const { return _abilityService.IsShielded(); }

void AbilityPresenter::BeginAbility() {
  _vehicle.View()->Shield()->SetActive(true);
  _vehicle.SetShielded(true);
}

void AbilityPresenter::AbilityUpdate(float fraction) {
  // Progress that arrives without a shield leaves the counter and the alpha alone.
  if (!IsShield()) return;
  _abilityService.AbilityCounter().SetByPercent(fraction);
  // A fraction of 0.5 gives an alpha of 0.6, and 0 still gives 0.1; EndAbility is what takes it to
  // zero.
  SetShieldAlpha(fraction + kLastShieldAlpha);
}

void AbilityPresenter::EndAbility() {
  _vehicle.View()->Shield()->SetActive(false);
  _vehicle.SetShielded(false);
  SetShieldAlpha(0);
}

void AbilityPresenter::EndIfShielded() {
  if (IsShield()) EndAbility();
}

void AbilityPresenter::SetShieldAlpha(float alpha) {
  Require(_material).SetColor(_material->Color().WithAlpha(alpha));
}

void AbilityPresenter::SetNearMissSize(const Ref<Node>& model) {
  const VehicleVantor& view = *_vehicle.View();
  const Ref<ShieldSizer> sizer = model->GetComponent<ShieldSizer>();
  // A model's own sizer wins over the view's uniform size.
  view.Shield()->SetLocalScale(sizer ? sizer->ShieldSize() : Vec3(view.ShildSize()));
}

}  // namespace vantor
