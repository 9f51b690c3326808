/*
 * Takes a vehicle through its life: the constructor listens to the view, Construct supplies the
 * mover, and placing, starting and stopping then rely on that mover. A road car or train gets a
 * model and then a spawner, whose speed and way set it driving. The player's car gets its data,
 * model and level way through calls of its own, and is held in place for some frames before it may
 * move. SelectWaypoint keeps the waypoint, the next one and its index in step, and the pool's two
 * handlers reset the body and the flags.
 */
#include "road/vehicles/vehicle_vantor_presenter.h"

#include "data/cars/data_unit_vantor.h"
#include "data/levels/data_level.h"
#include "data/stats/settings.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/scene_helpers.h"
#include "foundations/extensions/service_extensions.h"
#include "road/input/input_service.h"
#include "road/layers.h"
#include "road/level/level_vantor.h"
#include "road/railroad/train_dissolver.h"
#include "road/vehicles/i_vehicle_spawner.h"
#include "road/vehicles/movers/vehicle_mover.h"
#include "road/vehicles/parts/vehicle_animator_controller.h"
#include "road/vehicles/parts/vehicle_effect_controller.h"
#include "road/vehicles/parts/vehicle_exploder.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"
#include "services/ability/ability_service.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"

namespace vantor {

namespace {

constexpr float kNormalMass = 2000;
constexpr float kHeavyMass = 100000;

constexpr float kDequeuedDrag = 4;
constexpr float kDequeuedAngularDrag = 10;

// The player's car is held on a waypoint for this long, so that it starts from rest.
constexpr int kPlacementFrames = 10;

}  // namespace

VehicleVantorPresenter::VehicleVantorPresenter(
    GameLoopService& gameService, DataService& dataService, IInputService* inputService,
    PlayerService& playerService, const Ref<VehicleVantor>& view,
    std::shared_ptr<VehicleExplosionConfig> config, IVibrationService& vibrationService, bool isMe,
    bool isTrain)
    : _gameService(gameService),
      _dataService(dataService),
      _inputService(inputService),
      _playerService(playerService),
      _vibrationService(vibrationService),
      _config(std::move(config)),
      _view(ThrowIfNull(view)),
      _isMe(isMe),
      _isTrain(isTrain) {
  // The components are handed a presenter that has no mover yet, so Mover() has nothing to give
  // them while they are being bound.
  TryToConstructComponent<VehicleExploder>(GetNode());
  TryToConstructComponent<PlayerGizmosDrawer>(GetNode());

  _subscriptions += view->OnDestroyed.Add(this, &VehicleVantorPresenter::OnDestroyedHandler);
  _subscriptions += view->OnCollided.Add(this, &VehicleVantorPresenter::OnCollidedHandler);
  _subscriptions += view->OnTriggered.Add(this, &VehicleVantorPresenter::OnTriggeredHandler);
  _subscriptions += view->DeathTriggerActivated.Add(this, &VehicleVantorPresenter::Crash);
  _subscriptions += view->OnEnabled.Add([this] { OnEnabled.Raise(); });
  _subscriptions += view->OnDisabled.Add([this] { OnDisabled.Raise(); });
}

// Defined here because the header only declares VehicleMover and TrainDissolver, and destroying a
// unique_ptr needs the complete type.
VehicleVantorPresenter::~VehicleVantorPresenter() = default;

void VehicleVantorPresenter::Construct(std::unique_ptr<VehicleMover> mover,
                                       AbilityService* abilityService,
                                       IUpdateService& updateService) {
  _updateService = &updateService;
  // Decided by the flag given to the constructor. OnPlayerSpawn sets _isMe later on, but adds none
  // of these subscriptions.
  if (_isMe) {
    AbilityService& ability = *ThrowIfNull(abilityService);
    _subscriptions += _dataService.OnHasInput.Add(this, &VehicleVantorPresenter::OnHasInput);
    _subscriptions += _gameService.OnRevived.Add(this, &VehicleVantorPresenter::ReviveHandler);
    _subscriptions += _gameService.OnRestarted.Add(this, &VehicleVantorPresenter::RestartHandler);
    // Kept apart from the other subscriptions so that it can be dropped alone, as
    // OnDestroyedHandler does.
    _gameStarted = _gameService.OnGameStart.Add(this, &VehicleVantorPresenter::StartedHandler);
    _subscriptions += ability.AbilityBegin.Add([this] { SetHeavy(true); });
    _subscriptions += ability.AbilityEnd.Add([this] { SetHeavy(false); });
  }
  SetMover(std::move(mover));
}

Node& VehicleVantorPresenter::GetNode() const { return _view->GetNode(); }

RigidBody& VehicleVantorPresenter::Rigidbody() const { return *_view->Rigidbody(); }

void VehicleVantorPresenter::SetMover(std::unique_ptr<VehicleMover> mover) {
  _mover = std::move(mover);
}

bool VehicleVantorPresenter::OnGroundWheels() const { return Mover().OnGroundWheels(); }

void VehicleVantorPresenter::ResetSpeed() {
  _speed.SetCurrent(0);
  _engineSpeed = 0;
}

void VehicleVantorPresenter::SetPlayerData(const std::shared_ptr<DataUnitVantor>& data) {
  // The settings go in before the event, so its listeners already see the new speed range.
  SetSettings(Require(Require(data).Settings()));
  OnPlayerDataSet.Raise(data);
}

void VehicleVantorPresenter::SetSettings(const Settings& settings) {
  // The setting's current value becomes the cap and the car starts at rest: a setting of 30 gives
  // a speed of 0 that can rise to 30.
  _speed = Clamper(0, 0, settings[SettingName::Speed]->Current());
  _acceleration = *settings[SettingName::Accelerate];
  _reduction = *settings[SettingName::Reduction];
}

void VehicleVantorPresenter::SetPlayerModel(const Ref<Node>& model) {
  TryToConstructComponent<VehicleAnimatorController>(*model);
  TryToConstructComponent<VehicleEffectController>(*model);
  BindModel(*model);
  OnPlayerModelSet.Raise(model);
}

void VehicleVantorPresenter::SetPlayerWay(const Ref<vantor::Way>& levelPlayerWay) {
  // A level can change in mid-drive.
  Activate(false);
  Mover().TrySetWayAndSelectWaypoint(levelPlayerWay, -1);
  SetLayer(Layers::Player());
  GetNode().SetActive(true);
  // Gravity and contacts do not move a kinematic body. ResetRigidbody(false) and DequeueHandler
  // make it dynamic again.
  Rigidbody().SetKinematic(true);
  _effectsHelper.ClearTrails();
  _isCrashed = false;
}

void VehicleVantorPresenter::OnPlayerSpawn(const LevelVantor& currentLevel) {
  Node& node = GetNode();
  node.SetName("[Player]");
  node.SetRotation(currentLevel.PlayerWay()->GetNode().Rotation());
  node.SetActive(true);
  _isMe = true;
  _data = ThrowIfNull(_dataService.CurrentUnit());
  SetSettings(Require(_data->Settings()));
  _isTrain = false;

  // Raised once the data and settings are in place but before the crash flag is cleared; listeners
  // of OnPlayerSpawned see it cleared.
  OnStartMovement.Raise();
  _isCrashed = false;
  OnPlayerSpawned.Raise();
}

void VehicleVantorPresenter::OnChangeModel(const std::shared_ptr<DataUnitVantor>& data,
                                           const Ref<Node>& model, bool isTrain) {
  // A null model destroys nothing: ThrowIfNull then throws before _model is assigned, so the old
  // model stays.
  if (_model && model) Destroy(_model);
  _model = ThrowIfNull(model);
  _data = ThrowIfNull(data);
  _isTrain = isTrain;
}

void VehicleVantorPresenter::VantorOrTrainInit(std::string name) {
  GetNode().SetName(std::move(name));
  _isMe = false;
}

void VehicleVantorPresenter::ChangeModel(const Ref<Node>& model, bool isTrain) {
  SetModel(model);
  BindModel(*model);
  _isTrain = isTrain;
  _isCrashed = false;
  if (_trainDissolver) _trainDissolver->RefreshModelData(model);
  // Comes last, when the model has its parent, its wheels and effects are bound and the flags are
  // set. VantorPassengers seats its passengers on this event.
  OnVantorModelChanged.Raise(model);
}

void VehicleVantorPresenter::SetModel(const Ref<Node>& model) {
  _model = model;
  ExtensionMethods::SetLayer(model, GetNode().Layer());
  ExtensionsBase::SetParentAndReset(*model, _view->ModelParent());
  model->SetActive(true);
}

void VehicleVantorPresenter::ChangeSpawner(const Ref<IVehicleSpawner>& spawner) {
  _spawner = ThrowIfNull(spawner);
  SetSpawnerHandler(*spawner);
  // Needs a model that was set beforehand, for instance by ChangeModel.
  _model->SetActive(true);
}

void VehicleVantorPresenter::SetSpawnerHandler(const IVehicleSpawner& spawner) {
  _canRotate = spawner.IsCanRotate();
  // This overload replaces only the speed range; acceleration and reduction stay as they were.
  SetSettings(spawner.Speed());
  SetWayHandler(spawner.Way(), false);
  // Traffic drives at the top of its range, which is what levels are timed for.
  _speed.Maximize();
}

void VehicleVantorPresenter::SetWayHandler(const Ref<vantor::Way>& way, bool useStopPoint) {
  _way = way;
  // Without useStopPoint the vehicle starts at waypoint 0, even where the way's StartIndex is a
  // later one.
  TrySetWayAndSelectWaypoint(way, useStopPoint ? GetStartPoint(*way) : 0);
  // Clears the motion left from an earlier drive, and must come before the mover starts.
  ResetRigidbody(false);
  Activate(true);
}

// Unlike ChangeSpawner, this stores the spawner and tells listeners, but neither places the
// vehicle nor starts it.
void VehicleVantorPresenter::SetSpawner(const Ref<IVehicleSpawner>& spawner) {
  _spawner = ThrowIfNull(spawner);
  OnSpeedChanged.Raise(spawner->Speed().Current());
  OnSetSpawner.Raise(spawner);
}

void VehicleVantorPresenter::VantorAndTrainEndWay() {
  // Throws if there is no spawner, so one must be set before the vehicle can reach the end of its
  // way.
  ThrowIfNull(_spawner)->OnEndWay(Share(this));
}

void VehicleVantorPresenter::DequeueHandler() {
  _effectsHelper.ClearTrails();
  RigidBody& body = Rigidbody();
  body.SetVelocity({});
  body.SetKinematic(false);
  // These fixed values last until ResetRigidbody applies the view's own, which SetWayHandler does
  // before it starts the mover.
  body.SetLinearDamping(kDequeuedDrag);
  body.SetAngularDamping(kDequeuedAngularDrag);
}

void VehicleVantorPresenter::EnqueueHandler() {
  Activate(false);
  // The mover is stopped even when the view is gone; the steps below need the view's node.
  if (!_view) return;
  GetNode().SetActive(false);
  _isCrashed = false;
  SetLayer(_isTrain ? Layers::Train() : Layers::Other());
  if (_trainDissolver) _trainDissolver->RecoverModel();
}

bool VehicleVantorPresenter::NextWaypointEndsDrive() const {
  // The empty check must come first, as the type is read from the waypoint. On a way of 5 points a
  // next index of 4 ends the drive, since 4 + 1 equals the count.
  return !_nextWaypoint || _nextWaypoint->Type() == WaypointType::Stop ||
         _nextWaypointIndex + 1 == _way->Count();
}

void VehicleVantorPresenter::SelectWaypoint(int index) {
  // The index must lie on the way, because the waypoint is used at once. Selecting 4 on a way of 5
  // points makes the next index 5 and leaves the next waypoint empty.
  _waypoint = _way->At(index);
  _waypoint->Select();
  _nextWaypointIndex = index + 1;
  _nextWaypoint = _way->At(_nextWaypointIndex);
}

int VehicleVantorPresenter::GetStartPoint(vantor::Way& way) { return way.StartIndex(); }

bool VehicleVantorPresenter::TrySetWayAndSelectWaypoint(const Ref<vantor::Way>& way,
                                                        int waypointIndex) {
  // A null or empty way changes nothing. If only the chosen waypoint is missing, the result is
  // also false, but _way has already been replaced.
  if (!way || way->Count() == 0) return false;
  _way = way;
  if (waypointIndex < 0 || waypointIndex >= way->Count()) waypointIndex = GetStartPoint(*way);
  if (!way->At(waypointIndex)) return false;

  SelectWaypoint(waypointIndex);
  ResetPositionToWaypoint(*_waypoint);
  return true;
}

void VehicleVantorPresenter::ResetPositionToWaypoint(const vantor::Waypoint& point) {
  const Quat heading = LookRotation(point.Direction());
  // A road car or a train is placed at once and may move straight away. The player's car goes
  // through SetPositionAsync, which frees it only after the last frame of the hold.
  if (!_isMe) {
    GetNode().SetPosition(point.Position());
    GetNode().SetRotation(heading);
    return SetCanMove(true);
  }

  Log::Info("[Debug] setting player position to " + point.ToString() + ", parent - " +
            ExtensionMethods::GetName(point.GetNode().Find("../..")));
  _placement.Restart(SetPositionAsync(point.Position(), heading));
}

void VehicleVantorPresenter::SetDistance(float distance) {
  // Raised before _progress is updated, so a listener that reads Progress() gets the value of the
  // previous call.
  OnMoved.Raise(distance);
  const float fullDistance = _way->FullDistance();
  // A way without length gives 0 rather than a division by zero. Otherwise 150 m of a 600 m way
  // give 0.25.
  _progress = fullDistance > 0 ? distance / fullDistance : 0;
  _gameService.SetLevelProgress(_progress);
}

bool VehicleVantorPresenter::CanMove() const { return Mover().CanMove(); }

void VehicleVantorPresenter::SetCanMove(bool canMove) { Mover().SetCanMove(canMove); }

// Construct must have run, as it supplies both the mover and the update service.
void VehicleVantorPresenter::Activate(bool state) { Mover().Activate(_updateService, state); }

void VehicleVantorPresenter::ResetRigidbody(bool isKinematic) {
  RigidBody& body = Rigidbody();
  body.SetVelocity({});
  body.SetAngularVelocity({});
  body.SetLinearDamping(_view->DefaultRigidbodyDrag());
  body.SetAngularDamping(_view->DefaultRigidbodyAngularDrag());
  body.SetKinematic(isKinematic);
}

void VehicleVantorPresenter::SetHeavy(bool on) {
  // Fifty times the normal mass, so at the same speed the car brings fifty times the momentum into
  // a collision. Switching off sets the normal mass, not whatever mass the body had before.
  Rigidbody().SetMass(on ? kHeavyMass : kNormalMass);
}

bool VehicleVantorPresenter::IsInputActive() const {
  // A vehicle without an input service counts as having its input held down.
  return !_inputService || _inputService->HasInput();
}

bool VehicleVantorPresenter::NeedMovement() {
  // The exchange stores the new state and returns the old one, so a held finger is reported once.
  // A press that starts and ends between two calls goes unseen.
  const bool wasNeeded = std::exchange(_needMovement, IsInputActive());
  if (_needMovement && !wasNeeded) _gameService.PlayerMovement();
  return _needMovement;
}

Task<> VehicleVantorPresenter::SetPositionAsync(Vec3 position, Quat rotation) {
  for (int frame = 0; frame < kPlacementFrames; ++frame) {
    GetNode().SetPosition(position);
    GetNode().SetRotation(rotation);
    // Repeated in each frame, so that a SetCanMove(true) from elsewhere does not free the car for
    // the rest of the hold.
    SetCanMove(false);
    co_await NextFrame();
  }
  SetCanMove(true);
}

void VehicleVantorPresenter::BindModel(const Node& model) {
  // The mover must exist before a model is bound. SetMover does not repeat this step for a mover
  // that comes later.
  Mover().ConfigureModelWheels(model);
  _effectsHelper.CacheModelEffects(model);
}

void VehicleVantorPresenter::SetLayer(int layer) { ExtensionMethods::SetLayer(&GetNode(), layer); }

void VehicleVantorPresenter::OnHasInput(bool on) {
  // Input is ignored while the car is held, so it neither counts as an acceleration nor brakes. A
  // release counts as braking only with the wheels on the ground and the mover running.
  if (!CanMove()) return;
  if (on) {
    Require(_dataService.CurrentLevel()).IncrementAccelerationsCount();
  } else if (OnGroundWheels() && Mover().IsActive()) {
    OnBraked.Raise();
  }
}

void VehicleVantorPresenter::OnDestroyedHandler() {
  _gameStarted = {};
  // A placement still under way would go on using the view's node.
  _placement.CancelAll();
  // Tested directly rather than through Mover(), which requires a mover: the view can be destroyed
  // before Construct has supplied one.
  if (_mover) _mover->OnVehicleDestroyed();
}

}  // namespace vantor
