/*
 * Runs a pursuer from its activation to a crash, the stop of the run or a restore. Each frame
 * SpeedUpdate adjusts one scalar speed by the distance to the player, and each fixed step Move
 * turns the car and writes that speed, plus a falling speed kept here, into the body's velocity.
 * Whether any of this happens hangs on _isActive, _isCrashed and _isRunStopped, which Explosion
 * and FinishedChaser set against the chase and Restore clears the way for again. SetActive is the
 * one switch for the siren, overlay, brakes and distance draws, so change _isActive only through
 * it.
 */
#include "road/pursuit/chaser_presenter.h"

#include "audio/sound_containers_service.h"
#include "engine/canvas/canvas.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/scene_helpers.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/update_service.h"
#include "road/effects/effects.h"
#include "road/layers.h"
#include "road/level/level_config.h"
#include "road/player/player_service.h"
#include "road/pursuit/chaser.h"
#include "road/pursuit/chasing_service.h"
#include "road/rotation_lerp.h"
#include "road/vehicles/configs/chaser_movement_config.h"
#include "road/vehicles/movers/vehicle_mover.h"
#include "road/vehicles/parts/wheel_visual.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/game_loop_service.h"
#include "ui/windows/ui_main.h"

namespace vantor {

namespace {

constexpr float kParkingBrake = 10000;
// A restored pursuer is held in place for this long, so that it ends up at rest.
constexpr int kRestoreFrames = 10;

// How high above the pursuer each ray starts, and how far down it reaches.
constexpr float kGroundRayLift = 0.1f;
// Measured from the lifted start, so the ray ends 0.35 - 0.1 = 0.25 below the car's origin.
constexpr float kGroundRayLength = 0.35f;
constexpr float kTiltRayLift = 2;
// Reaches 10 - 2 = 8 below the origin, so the slope is still found when the car is well off the
// ground.
constexpr float kTiltRayLength = 10;

constexpr float kMinTurningSpeed = 1;
// The share of the way to the wanted tilt that is covered in a second: a step of 0.02 s blends in
// 3 * 0.02 = 0.06 of it.
constexpr float kTiltRate = 3;
constexpr float kTiltInAir = 15;
constexpr float kTiltWithoutGround = 10;
constexpr float kSteeringInAir = 0.1f;

std::optional<RayHit> GroundBelow(const Node& node, float lift, float length) {
  return Physics::Raycast({node.Position() + kUp * lift, -kUp}, length, Mask::BridgeAndDefault());
}

}  // namespace

ChaserPresenter::ChaserPresenter(const Ref<Chaser>& view, const Ref<Node>& modelTemplate,
                                 const LevelServices& services,
                                 std::shared_ptr<ChaserMovementConfig> movementConfig,
                                 std::shared_ptr<LevelConfig> levelConfig)
    : RestorableObjectPresenter(services.gameLoop, view),
      _view(view),
      _transform(&view->GetNode()),
      _rigidbody(ThrowIfNull(view->Rigidbody())),
      _services(services),
      _movementConfig(ThrowIfNull(std::move(movementConfig))),
      _levelConfig(ThrowIfNull(std::move(levelConfig))) {
  _subscriptions += view->OnActivated.Add(this, &ChaserPresenter::Activate);
  _subscriptions += view->OnContactEntered.Add(this, &ChaserPresenter::CollisionEnteredHandler);
  _subscriptions += view->OnZoneEntered.Add(this, &ChaserPresenter::TriggerEnteredHandler);
  _subscriptions += services.gameLoop.OnGameStop.Add(this, &ChaserPresenter::FinishedChaser);
  _subscriptions += services.update.OnUpdate.Add(this, &ChaserPresenter::UpdateHandler);
  _subscriptions += services.update.OnFixedUpdate.Add(this, &ChaserPresenter::Move);

  // Needs _rigidbody and _movementConfig, both set and checked for null in the initialiser list.
  ResetRigidbody();
  GetModel(ThrowIfNull(modelTemplate));
}

// The target must be set before SetActive, because SpeedUpdate and Move dereference it whenever
// _isActive is true.
void ChaserPresenter::Activate(const Contact& contact) {
  if (_isActive || _isCrashed || _isRunStopped) return;
  _target = _services.player.Player().get();
  _chasingDelay = _levelConfig->StartChasingDelay;
  PlayCollisionEffect(contact);
  SetActive(true);
  if (_mainCollider) _mainCollider->SetMaterial(_view->GetMaterial(true));
  ResetRigidbody();
}

// A repeated call with the same value does nothing. Without that check a second start would lose
// the handle of the first overlay, which could then no longer be destroyed.
void ChaserPresenter::SetActive(bool isActive) {
  if (isActive == _isActive) return;
  _services.chasing.SetChasingActive(isActive);
  _isActive = isActive;

  // Cancelled in both cases, so that at most one loop draws distances.
  _distanceRandomizer.CancelAll();
  if (isActive) _distanceRandomizer.Run(RandomiseDistanceAsync());
  EnableEffects(isActive);
  EnableSound(isActive);
  ExtensionsBase::SetBrake(_wheels, isActive ? 0 : kParkingBrake);
}

void ChaserPresenter::SetCrashed(bool isCrashed) {
  if (std::exchange(_isCrashed, isCrashed) == isCrashed) return;
  ExtensionMethods::SetLayer(_transform, isCrashed ? Layers::Crashed() : Layers::Chaser());
}

// Makes the body dynamic, at rest and at its full mass, undoing what Explosion and FinishedChaser
// did to it. Rotation is frozen because SetRotation turns the node itself, and contacts must not
// spin it as well.
void ChaserPresenter::ResetRigidbody() {
  RigidBody& body = *_rigidbody;
  body.SetKinematic(false);
  body.SetVelocity({});
  body.SetAngularVelocity({});
  body.SetLinearDamping(_movementConfig->DefaultRigidbodyDrag());
  body.SetAngularDamping(_movementConfig->DefaultRigidbodyAngularDragDrag());
  body.SetMass(_movementConfig->MaxRigidbodyMass());
  body.SetRotationFrozen(true);
}

// Clearing _isRunStopped and the crash lets Activate work again. The chase itself is not resumed:
// it waits for the next activation.
void ChaserPresenter::Restore() {
  RestorableObjectPresenter::Restore();
  _isRunStopped = false;
  SetCrashed(false);
  ResetRigidbody();
  _restoring.Restart(SuperRestore());
}

// SetActive(false) reads the siren and the effects through the view, hence the check. The tasks
// are cancelled because they use this presenter's members after each wait.
void ChaserPresenter::Dispose() {
  // The overlay hangs in the interface, so it would outlive the level.
  if (_view) SetActive(false);
  _subscriptions.Clear();
  _distanceRandomizer.CancelAll();
  _restoring.CancelAll();
  RestorableObjectPresenter::Dispose();
}

void ChaserPresenter::GetModel(const Ref<Node>& modelTemplate) {
  const Ref<Node> model = Instantiate(modelTemplate);
  _effects = model->Find("effects");
  if (_effects) _effects->SetActive(false);
  _wheels = VehicleMover::GetWheelsFromModelObject(*model);
  // The wheels that stay are the ones that Move steers and CheckOnGround asks.
  std::erase_if(_wheels, [](const Ref<WheelVisual>& wheel) { return !wheel->Forward(); });
  _mainCollider = model->GetComponentInChildren<MeshCollider>();

  // The model takes the layer of the pursuer's node, so that its colliders are told apart in the
  // same way.
  ExtensionMethods::SetLayer(model, _transform->Layer());
  ExtensionsBase::SetParentAndReset(*model, _view->ModelParent());
  model->SetActive(true);
  _transform->SetActive(true);
}

// The overlay is created for each chase and destroyed at its end, while the model's own effects
// are only switched, and may be missing.
void ChaserPresenter::EnableEffects(bool on) {
  if (_effects) _effects->SetActive(on);
  if (!on) return Destroy(_screenEffectTransform);
  _screenEffectTransform =
      _services.effects.Play(_view->ScreenEffect(), &_services.ui.Canvas()->GetNode(), true);
}

void ChaserPresenter::EnableSound(bool on) {
  SoundContainersService& sounds = _services.soundContainers;
  sounds.TryToStop(_view->SirenSound());
  if (on) sounds.TryToPlay(_view->SirenSound(), _transform, {_transform, _transform->Position()});
}

void ChaserPresenter::PlayCollisionEffect(const Contact& contact) {
  _services.effects.Play(_view->CrashEffect(), contact.point, Quat());
}

// Runs until it is cancelled. In the air the last distance is kept, but the waiting goes on, so
// the next draw after a landing may come up to one interval late.
Task<> ChaserPresenter::RandomiseDistanceAsync() {
  while (true) {
    if (_grounded) {
      _randomDistance = Random::Global().Range(_movementConfig->MinChasingDistance(),
                                               _movementConfig->MaxChasingDistance());
    }
    _view->Time().Randomize();
    co_await WaitSeconds(_view->Time().Current());
  }
}

// The delay holds back only the speed, not Move. As a crash or a stop leaves the speed at 0, the
// car stands still, already steering its wheels, until the delay has run out.
void ChaserPresenter::UpdateHandler(float deltaTime) {
  if (_levelConfig->ShouldUseStartChasingDelay && _chasingDelay > 0) {
    _chasingDelay -= deltaTime;
  } else if (_isActive) {
    SpeedUpdate();
  }
}

// Compares squared lengths, which spares a root. Both steps are added, so a reduction slows the
// car only if the config holds it as a negative number.
void ChaserPresenter::SpeedUpdate() {
  const Vec3 gap = ToTarget();
  const bool isTooFar = glm::dot(gap, gap) > _randomDistance * _randomDistance;
  // For each frame, however long it lasts; the config is tuned for 60 of them a second.
  const float step =
      isTooFar ? _movementConfig->SpeedAcceleration() : _movementConfig->SpeedReduction();

  // The lower bound applies at once: with a top speed of 20 and a multiplier of 0.5, a car at 0
  // goes to 10 on its first update. The multiplier must not exceed 1, or the bounds would cross.
  const float top = _target->Speed().Max();
  _currentSpeed =
      Clamp(_currentSpeed + step, top * _movementConfig->MaxChasingTargetSpeedMultiplier(), top);
}

// The velocity is replaced at every step, so a fall has to be carried in _gravity to build up. It
// uses the heading from before this step's turn. After a crash the method must stay out, or it
// would wipe out the throw of the blast.
void ChaserPresenter::Move(float seconds) {
  if (!_isActive || _isCrashed) return;
  const Vec3 forward = _transform->Forward();
  const float angle = ExtensionMethods::AngleSigned(forward, ToTarget(), _transform->Up());
  for (const Ref<WheelVisual>& wheel : _wheels) wheel->SetAngle(angle, seconds);

  const bool grounded = GroundCheck(_gravity, seconds);
  // Keeps a standing car from turning on the spot. Falling counts as movement here, since the
  // length covers all three axes.
  if (glm::length(_rigidbody->Velocity()) > kMinTurningSpeed) SetRotation(grounded, angle, seconds);
  _rigidbody->SetVelocity(forward * _currentSpeed + kUp * _gravity);
}

// The speed is negative while falling: half a second in the air gives -15 * 0.5 = -7.5, and
// touching ground sets it back to 0.
bool ChaserPresenter::GroundCheck(float& gravity, float seconds) {
  _grounded = CheckOnGround();
  gravity = _grounded ? 0 : gravity - GravityForce * seconds;
  return _grounded;
}

// One wheel on the ground is enough. With no wheels in the list the short ray alone decides.
bool ChaserPresenter::CheckOnGround() const {
  return std::ranges::any_of(_wheels, &WheelVisual::OnGround) ||
         GroundBelow(*_transform, kGroundRayLift, kGroundRayLength);
}

// Only the pitch is replaced in the wanted rotation; yaw and roll stay. The turn comes after the
// blend and about the car's own up axis: 10 degrees off course at a rotation speed of 8 and a step
// of 0.02 s give 1.6 degrees, or 0.16 in the air.
void ChaserPresenter::SetRotation(bool grounded, float angle, float seconds) {
  const Vec3 angles = _transform->LocalEulerAngles();
  const Quat tilted = FromEuler({SurfaceTilt(grounded), angles.y, angles.z});
  const float turn = angle * seconds * _view->RotationSpeed() * (grounded ? 1 : kSteeringInAir);
  _transform->SetRotation(NormalizedLerp(_transform->Rotation(), tilted, kTiltRate * seconds) *
                          AngleAxis(turn, kUp));
}

// Zero when the car's up axis already matches the ground's normal. In the air 15 degrees are
// added, so a level car over flat ground aims for 15, and with no ground in reach for 10.
float ChaserPresenter::SurfaceTilt(bool grounded) const {
  const auto hit = GroundBelow(*_transform, kTiltRayLift, kTiltRayLength);
  if (!hit) return kTiltWithoutGround;
  const float tilt = SignedAngle(_transform->Up(), hit->normal, _transform->Right());
  return grounded ? tilt : tilt + kTiltInAir;
}

Vec3 ChaserPresenter::ToTarget() const {
  return ExtensionsBase::NoY(_target->View()->Position() - _transform->Position());
}

// There is no check for a chase, so a parked pursuer that the player touches is thrown too.
void ChaserPresenter::CollisionEnteredHandler(const Contact& contact) {
  if (contact.collider->Layer() != Layers::Player()) return;
  Explosion(contact.point);
  PlayCollisionEffect(contact);
}

void ChaserPresenter::TriggerEnteredHandler(Collider& collider) {
  if (collider.Layer() != Layers::Death()) return;
  _rigidbody->SetKinematic(false);
  ResetSpeed();
}

// Ending the chase first stops Move from overwriting the throw. The lower mass is set before the
// blast, so that the blast acts on the light body.
void ChaserPresenter::Explosion(Vec3 point) {
  SetActive(false);
  SetCrashed(true);
  _explosionFrame = Time::Frame();
  _rigidbody->SetMass(_movementConfig->MinRigidbodyMass());
  _view->RigidbodyExplosion(point);
  _rigidbody->SetKinematic(false);
  ResetSpeed();
}

// Won and lost runs are treated alike. If the blast came earlier in this frame, the frame numbers
// match and the body stays dynamic; if it comes later, Explosion makes it dynamic again. A wreck
// from an earlier frame is frozen where it is.
void ChaserPresenter::FinishedChaser(bool) {
  _isRunStopped = true;
  SetActive(false);
  // The touch that ends the run throws the pursuer too, whichever of the two hears of it first.
  if (_explosionFrame != Time::Frame()) _rigidbody->SetKinematic(true);
  ResetSpeed();
}

// Waits before each pass, since Restore has just done the first one. The last reset clears any
// speed picked up in between.
Task<> ChaserPresenter::SuperRestore() {
  for (int frame = 0; frame < kRestoreFrames; ++frame) {
    co_await NextFrame();
    RestorableObjectPresenter::Restore();
  }
  ResetRigidbody();
}

}  // namespace vantor
