// The part of VehicleVantorPresenter that ends and resumes a drive.

#include "data/levels/data_level.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "road/layers.h"
#include "road/player/player_service.h"
#include "road/railroad/train_dissolver.h"
#include "road/vehicles/configs/vehicle_explosion_config.h"
#include "road/vehicles/i_vehicle_spawner.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"
#include "services/vibration_service.h"

namespace vantor {

namespace {

constexpr int kGarbageVibrationMs = 60;
constexpr int kStopVibrationMs = 300;

// Crashed is among these layers, so a wreck still counts as something to crash into.
bool IsVehicleLayer(int layer) {
  return layer == Layers::Player() || layer == Layers::Other() || layer == Layers::Train() ||
         layer == Layers::Chaser() || layer == Layers::Crashed();
}

}  // namespace

// OnCrashed goes out before CrashedHandler changes anything, so listeners still find the vehicle
// uncrashed. A second call does nothing until ResetAfterCrash has cleared the flag.
void VehicleVantorPresenter::Crash() {
  if (_isCrashed) return;
  OnCrashed.Raise(*this);
  CrashedHandler();
}

void VehicleVantorPresenter::ExplosionHandler(Vec3 position) {
  // Comes first because it decides whether the body is kinematic, and the config then acts on that
  // same body.
  CrashedHandler();
  Require(_config).Apply(Rigidbody(), position);
  Explosion_.Raise(position);
}

void VehicleVantorPresenter::CollideGarbage() {
  if (!_isMe) return;
  _vibrationService.Vibrate(kGarbageVibrationMs);
  OnGarbageCollided.Raise();
}

// CrashedHandler calls this with false for the player's own car and has by then vibrated and set
// the body's kinematic state, so those two steps are taken here only when the level is finished.
void VehicleVantorPresenter::FinishedHandler(bool isLevelFinish) {
  _placement.CancelAll();
  Activate(false);
  SetCanMove(false);
  ResetSpeed();
  OnSpeedChanged.Raise(0);
  if (isLevelFinish) {
    _vibrationService.Vibrate(kStopVibrationMs);
    Rigidbody().SetKinematic(true);
  }
  _gameService.GameStop(isLevelFinish);
}

void VehicleVantorPresenter::Revive() {
  SetLayer(Layers::Player());
  GetNode().SetActive(true);
  OnRevive.Raise();
}

void VehicleVantorPresenter::OnCollidedHandler(const Contact& contact) {
  // Garbage is handled before the crash and shield checks, so a shielded car still reacts to it.
  if (contact.collider->GetNode().Tag() == GarbageTag) return CollideGarbage();
  if (_isCrashed || _isShielded) return;

  const int layer = contact.collider->Layer();
  // A train hit by the player goes through Crash and not ExplosionHandler, so the explosion config
  // is not applied to it.
  if (_isTrain && layer == Layers::Player()) return HitByPlayerAsTrain();
  if (IsVehicleLayer(layer)) ExplosionHandler(contact.point);
}

void VehicleVantorPresenter::OnTriggeredHandler(Collider& collider) {
  if (!_isMe || _isCrashed || _isShielded) return;
  // A revive lifts the car away from the traffic around its wreck, which is not passing it.
  if (!CanMove()) return;
  const bool isTrain = collider.Layer() == Layers::Train();
  if (!isTrain && collider.Layer() != Layers::Other()) return;
  if (_playerService.TryIncrementAbility(collider)) _playerService.PlayHorn(isTrain);
}

void VehicleVantorPresenter::HitByPlayerAsTrain() {
  if (Require(_playerService.Player()).IsShielded()) {
    if (!_trainDissolver) _trainDissolver = std::make_unique<TrainDissolver>(_playerService);
    _trainDissolver->ProcessCrash(_model);
  }
  // The train crashes with or without the player's shield; the shield only adds the dissolving.
  Crash();
}

void VehicleVantorPresenter::CrashedHandler() {
  SetCanMove(false);
  Activate(false);
  // A train stays kinematic, while any other vehicle is left to the physics engine.
  Rigidbody().SetKinematic(_isTrain);
  ResetSpeed();
  // Set before the drive is ended or the spawner is told, so further contacts with traffic are
  // ignored from here on.
  _isCrashed = true;

  if (_view->IsMe()) {
    _dataService.IncrementAccidents();
    Require(_dataService.CurrentLevel()).IncrementAccidentsCount();
    _vibrationService.Vibrate(kStopVibrationMs);
    // The player's car leaves here, so it is neither handed to the spawner nor moved to the
    // Crashed layer.
    return FinishedHandler(false);
  }
  if (_spawner) _spawner->ProcessCrashedVehicle(Share(this));
  SetLayer(Layers::Crashed());
}

void VehicleVantorPresenter::StartedHandler() {
  GetNode().SetTag("Player");
  Rigidbody().SetKinematic(false);
  Activate(true);
  ResetSpeed();
}

void VehicleVantorPresenter::ReviveHandler() {
  if (_nextWaypoint && NextWaypointEndsDrive()) {
    // The finish stays the waypoint ahead, so that the next step reaches it.
    ResetPositionToWaypoint(*_nextWaypoint);
  } else {
    TrySetWayAndSelectWaypoint(_way, _nextWaypointIndex);
  }
  ResetRigidbody(false);
  Revive();
  Activate(true);
  OnSpawned.Raise();
  // Comes last, so the collision and trigger handlers go on ignoring traffic while the car is
  // moved, and the trails are cleared after the jump.
  ResetAfterCrash();
}

void VehicleVantorPresenter::RestartHandler() {
  TrySetWayAndSelectWaypoint(_way, GetStartPoint(*_way));
  ResetRigidbody(true);
  SetLayer(Layers::Player());
  // A crash before the first step of the new run is judged by this run's share, not the last's.
  _progress = 0;
  _gameService.AfterRestarted();
  ResetAfterCrash();
}

void VehicleVantorPresenter::ResetAfterCrash() {
  ResetSpeed();
  _effectsHelper.ClearTrails();
  _isCrashed = false;
}

}  // namespace vantor
