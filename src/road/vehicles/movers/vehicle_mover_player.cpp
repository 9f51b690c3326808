/*
 * Drives the player's car towards one waypoint after another. Frames change the wanted speed from
 * the player's input, and fixed steps turn that speed into a velocity along the car's nose, plus a
 * fall speed kept here. Each fixed step first settles whether the car is on the ground, because
 * gravity, tilt, steering and the speedometer depend on it. The car is then tilted and turned, the
 * waypoint advanced and the velocity written. Waypoints can also cap the top speed for a stretch.
 * The vehicle config must be set before the car moves, and the units are there only once the saves
 * have loaded.
 */
#include "road/vehicles/movers/vehicle_mover_player.h"

#include "data/cars/data_units_vantor.h"
#include "data/levels/data_level.h"
#include "data/stats/settings.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "foundations/extensions/scene_helpers.h"
#include "foundations/extensions/service_extensions.h"
#include "road/layers.h"
#include "road/rotation_lerp.h"
#include "road/vehicles/configs/base_player_movement_config.h"
#include "road/vehicles/configs/vehicle_config.h"
#include "road/vehicles/parts/wheel_visual.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"
#include "services/saves/data_service.h"

namespace vantor {

namespace {

// The mover overwrites the body's velocity, so it has to do the falling itself.
constexpr float kGravity = -10;

// The engine's load at top speed, and what it gains when the wheels spin freely.
constexpr float kEngineLoadFromSpeed = 0.8f;
// Added to the share from speed, so top speed in the air gives a full load of 1.
constexpr float kEngineLoadInAir = 0.2f;

// A landing above this share of the top speed skids.
constexpr float kHardLandingSpeed = 0.5f;
constexpr float kOutOfTheWayAngle = 75;

// From 0..360 to -180..180.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

// Gives the normal of the surface hit, or nothing when the ray misses or hits a trigger, which is
// no surface to tilt to.
std::optional<Vec3> GroundNormal(const Ray& ray, float length) {
  const auto hit = Physics::Raycast(ray, length, Mask::BridgeAndDefault());
  if (!hit || hit->isTrigger) return std::nullopt;
  return hit->normal;
}

}  // namespace

VehicleMover_Player::VehicleMover_Player(VehicleVantorPresenter& vehicle, DataService& dataService,
                                         IUpdateService& updateService,
                                         std::shared_ptr<BasePlayerMovementConfig> movementConfig)
    : VehicleMover(vehicle),
      _dataService(dataService),
      _updateService(updateService),
      _movementConfig(ThrowIfNull(std::move(movementConfig))) {
  // Runs in the task scope, as it has to wait for the saves.
  _tasks.Run(Init());
}

void VehicleMover_Player::SetVehicleConfig(std::shared_ptr<VehicleConfig> config) {
  _vehicleConfig = ThrowIfNull(std::move(config));
}

// Puts the car on the ground with no fall speed or flight time, so the next step does not count as
// a landing.
void VehicleMover_Player::ResetToDefault() {
  _flightDuration = 0;
  _gravity = 0;
  _onGround = true;
  _onGroundWheels = true;
}

void VehicleMover_Player::EndSpeedZone() {
  // Clears the mark and stops when no zone was active, so calling it twice or outside a zone is
  // harmless.
  if (!std::exchange(_settingsFromWayPoint, false)) return;
  LimitSpeed(Require(Require(_dataUnits).Current()).Settings());
}

int VehicleMover_Player::GetStartPoint(Way& way) const { return way.StartIndex(); }

// Tells whether the car is pitched or rolled by 75 degrees or more either way. An angle of 285
// reads as -75 and counts, while 300 reads as -60 and does not.
bool VehicleMover_Player::IsLookOutOfTheWay(Vec3 localEulerAngles) {
  return std::abs(Signed(localEulerAngles.x)) >= kOutOfTheWayAngle ||
         std::abs(Signed(localEulerAngles.z)) >= kOutOfTheWayAngle;
}

Task<> VehicleMover_Player::Init() {
  co_await WaitUntil([this] { return _dataService.LoadingComplete(); });
  _dataUnits = _dataService.Units();
  _settingsFromWayPoint = false;
  // Stops the mover if it was started while the saves were still loading; otherwise this does
  // nothing.
  Activate(&_updateService, false);
}

void VehicleMover_Player::UpdatedHandler(float deltaTime) {
  // The wheels must have ground to push on: in the air the wanted speed stays as it was at
  // take-off.
  if (CanMove() && _onGround) Acceleration(deltaTime);
  _vehicle.SetEngineSpeed(_vehicle.Speed().Percent() * kEngineLoadFromSpeed +
                          (_onGround ? 0 : kEngineLoadInAir));
  SetDirection();
}

// Without input the speed falls by the reduction, not by the brakes. Both ways are bounded, so it
// stays between 0 and the current maximum.
void VehicleMover_Player::Acceleration(float seconds) {
  Clamper& speed = _vehicle.Speed();
  if (_vehicle.NeedMovement()) {
    speed.SetCurrent(std::min(speed.Current() + _vehicle.Acceleration() * seconds, speed.Max()));
  } else {
    speed.SetCurrent(std::max(speed.Current() - _vehicle.Reduction() * seconds, 0.0f));
  }
}

void VehicleMover_Player::FixedUpdatedHandler(float fixedDeltaTime) {
  // There is no waypoint ahead while one level has gone and the next is loading.
  if (_vehicle.IsCrashed() || !_vehicle.NextWaypoint()) return;

  // The speedometer follows the wanted speed, not the body's velocity. The ground state used here
  // is still that of the previous step.
  _vehicle.SetSpeed(_vehicle.Speed().Current() *
                    (_onGround ? _movementConfig->SpeedometerGroundSpeedMultiplier()
                               : _movementConfig->SpeedometerFlightSpeedMultiplier()));

  Node& car = Transform();
  // Flattened, so height differences affect neither the steering nor the check for arrival.
  const Vec3 toNext = ExtensionsBase::NoY(_vehicle.NextWaypoint()->Position() - car.Position());
  const float angle = ExtensionMethods::AngleSigned(car.Forward(), toNext, car.Up());
  for (const Ref<WheelVisual>& wheel : _forwardWheels) wheel->SetAngle(angle, fixedDeltaTime);

  // Has to come before the tilt and the turn, which read the ground state and flight time that it
  // sets.
  SetGravity(fixedDeltaTime);
  // The body's real speed counts here, so a car that is held in place does not turn on the spot.
  // The three calls build on each other, as each starts from the rotation that the last one left.
  if (Magnitude() > Require(_vehicleConfig).MinSpeedForTiltAngleCorrection()) {
    SetTiltAngle(fixedDeltaTime);
    ApplyZAxisDeviationAsAngularDownforce(fixedDeltaTime);
    SetRotationAngle(angle, fixedDeltaTime);
  }

  if (glm::length(toNext) < _vehicle.NextWaypoint()->Radius()) SelectNextWaypoint();
  if (CanMove()) {
    // Written after the turn, so the car moves along its new heading. This replaces the whole
    // velocity, including what the physics did to it.
    _rigidbody->SetVelocity(car.Forward() * _vehicle.Speed().Current() + kUp * _gravity);
    VerticalAngleCorrection();
  }
  ReportProgress();
}

void VehicleMover_Player::SetGravity(float seconds) {
  SetOnGround();
  // Fall speed builds up over steps: half a second in the air gives -5, and touching ground clears
  // it.
  _gravity = _onGround ? 0 : _gravity + kGravity * seconds;
  // Reset only after the ground check above, which needs the full flight time to recognise a
  // landing.
  _flightDuration = _onGround ? 0 : _flightDuration + seconds;
}

void VehicleMover_Player::SetOnGround() {
  const bool isOnGround = IsOnGround();
  // The flight test reads the old ground state, so the new one must not be stored before this.
  if (isOnGround && IsInLongFlight()) {
    _vehicle.Landing();
    HitTheGround();
  }
  _onGround = isOnGround;
}

bool VehicleMover_Player::IsOnGround() {
  // Kept apart from the result: the ray below may find ground while no wheel touches it, and a
  // hard landing needs the wheels.
  _onGroundWheels = std::ranges::any_of(_allWheels, &WheelVisual::OnGround);
  if (_onGroundWheels) return true;
  const Ray down{Transform().Position() + _movementConfig->GroundRaycastPositionOffset(), -kUp};
  return Physics::Raycast(down, _movementConfig->GroundRaycastDistance(), Mask::BridgeAndDefault())
      .has_value();
}

void VehicleMover_Player::HitTheGround() {
  // A landing noticed by the ray alone does not brake, whatever the speed.
  if (_onGroundWheels && _vehicle.Speed().Percent() > kHardLandingSpeed) _vehicle.Brake();
}

bool VehicleMover_Player::IsInLongFlight() const {
  return !_onGround && _flightDuration > _movementConfig->MinFlightDurationToSimulateLanding();
}

void VehicleMover_Player::SetTiltAngle(float seconds) {
  TurnTowardsPitch(SurfacePitch(), _vehicleConfig->TiltRotationSpeed() * seconds);
}

// Finds the pitch to aim for. The forward ray goes first, so that a ramp ahead lifts the nose
// before the wheels reach it; the downward ray serves when nothing is ahead.
float VehicleMover_Player::SurfacePitch() const {
  const VehicleConfig& config = *_vehicleConfig;
  const Node& car = Transform();
  const Vec3 axle = GetForwardWheelsCenterPosition();

  auto normal = GroundNormal({axle + config.ForwardRaycastPositionOffset(), car.Forward()},
                             config.ForwardRaycastDistance());
  if (!normal) {
    normal = GroundNormal({axle + config.DownRaycastPositionOffset(), -kUp},
                          config.DownRaycastDistance());
  }
  // Neither ray found a surface, as in a high jump, so the car eases to its configured pitch.
  if (!normal) return config.DefaultTiltAngle();

  // The signed slope along the car's length: level road gives 0, and the car's right axis sets the
  // sign.
  const float pitch = ExtensionMethods::AngleSigned(kUp, *normal, car.Right());
  return IsInLongFlight() ? pitch + config.TiltAngleCorrectionBeforeLanding() : pitch;
}

// Turns roll to either side into extra nose-down pitch. At 350 degrees the roll is 10, and a
// multiplier of 0.5 aims 5 degrees below the present pitch.
void VehicleMover_Player::ApplyZAxisDeviationAsAngularDownforce(float seconds) {
  const Vec3 angles = Transform().EulerAngles();
  const float roll = std::abs(Signed(angles.z));
  TurnTowardsPitch(angles.x + roll * _vehicleConfig->AngularDownforceMultiplier(),
                   _vehicleConfig->AngularDownforceSpeed() * seconds);
}

// Moves only the pitch towards the target, since heading and roll go into the target unchanged.
// The fraction is a share of the remaining way, so the turn slows as it nears the target.
void VehicleMover_Player::TurnTowardsPitch(float pitch, float fraction) {
  Node& car = Transform();
  const Vec3 angles = car.EulerAngles();
  car.SetRotation(NormalizedLerp(car.Rotation(), FromEuler({pitch, angles.y, angles.z}), fraction));
}

void VehicleMover_Player::SetRotationAngle(float angle, float seconds) {
  const float factor = _onGround ? _vehicleConfig->AngularRotationGroundSpeedMultiplier()
                                 : _vehicleConfig->AngularRotationFlightSpeedMultiplier();
  // Turning grows with the error and the speed. With 10 degrees off, speed 20, rate 0.1, factor 1
  // and a step of 0.02 s, the car turns 0.4 degrees.
  const float turn = angle * _vehicle.Speed().Current() * _vehicleConfig->AngularRotationSpeed() *
                     factor * seconds;
  // Multiplied on the right, so the turn is about the car's own up axis and follows its tilt.
  Transform().SetRotation(Transform().Rotation() * AngleAxis(turn, kUp));
}

void VehicleMover_Player::VerticalAngleCorrection() {
  const float limit = _movementConfig->MaxVerticalAngle();
  Vec3 angles = Transform().LocalEulerAngles();
  // The angle must be signed before clamping. With a limit of 20, a roll of 350 becomes -10 and
  // stays; unsigned, it would jump to 20.
  angles.z = Clamp(Signed(angles.z), -limit, limit);
  Transform().SetLocalEulerAngles(angles);
}

// Once there is no further waypoint to select, the drive counts as finished.
void VehicleMover_Player::SelectNextWaypoint() {
  if (TrySelectNextWaypoint()) {
    OnLastPointMoveBehavior();
  } else {
    _vehicle.FinishedHandler(true);
  }
}

// Looks at the newly selected waypoint, so a speed zone begins as the car heads for its first
// point, and ends as it heads for the first point outside.
void VehicleMover_Player::OnLastPointMoveBehavior() {
  const Waypoint& next = *_vehicle.NextWaypoint();
  if (!next.CheckOnChange()) return EndSpeedZone();
  // Only entering the zone sets the limit; further points of the same zone leave it as it is.
  if (!std::exchange(_settingsFromWayPoint, true)) LimitSpeed(next.Settings());
}

// Missing settings leave the speed and its maximum untouched.
void VehicleMover_Player::LimitSpeed(const std::shared_ptr<Settings>& settings) {
  if (!settings) return;
  Clamper& speed = _vehicle.Speed();
  speed.SetMax(settings->Get(SettingName::Speed)->Current());
  // A lower cap takes effect at once: 30 under a cap of 20 becomes 20. When the cap rises again,
  // the speed stays at 20 and has to be regained by accelerating.
  speed.SetCurrent(std::min(speed.Current(), speed.Max()));
}

void VehicleMover_Player::ReportProgress() {
  const Waypoint& next = *_vehicle.NextWaypoint();
  // Counts back from the waypoint ahead: if that lies 120 from the start and the car is 15 short
  // of it, the distance is 105. The gap is a straight line, so a bend makes this an estimate.
  _vehicle.SetDistance(next.DistanceFromStart() -
                       glm::distance(Transform().Position(), next.Position()));

  const std::shared_ptr<DataLevel> level = _dataService.CurrentLevel();
  // Progress and waypoint go to the current level's data in every step, so a level must be present
  // while the car drives.
  Require(level).SetReachedWayProgress(_vehicle.Progress());
  level->SetNextWaypointIndex(_vehicle.NextWaypointIndex());
}

}  // namespace vantor
