#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/scene/node.h"
#include "foundations/clamper.h"
#include "road/vehicles/direction.h"
#include "road/vehicles/parts/vehicle_effects_helper.h"

namespace vantor {

class AbilityService;
class Collider;
class DataService;
class DataUnitVantor;
class GameLoopService;
class IInputService;
class IUpdateService;
class IVehicleSpawner;
class IVibrationService;
class LevelVantor;
class PlayerService;
class RigidBody;
class Settings;
class TrainDissolver;
class VehicleExplosionConfig;
class VehicleMover;
class VehicleVantor;
class Way;
class Waypoint;
struct Contact;

// The logic of one vehicle, be it the player's car, a road car or a train: its place on a way, its
// speed and what its contacts lead to. Make it with std::make_shared, then its mover, then call
// Construct.
class VehicleVantorPresenter : public Object {
 public:
  static constexpr std::string_view GarbageTag = "Garbage";

  // Only the player has an input service.
  VehicleVantorPresenter(GameLoopService& gameService, DataService& dataService,
                         IInputService* inputService, PlayerService& playerService,
                         const Ref<VehicleVantor>& view,
                         std::shared_ptr<VehicleExplosionConfig> config,
                         IVibrationService& vibrationService, bool isMe, bool isTrain);
  ~VehicleVantorPresenter() override;

  // Only the player has an ability service.
  void Construct(std::unique_ptr<VehicleMover> mover, AbilityService* abilityService,
                 IUpdateService& updateService);

  // Binds the first VehiclePresenterComponent of that kind on or below the node, if there is one.
  template <class T>
  void TryToConstructComponent(const Node& root) {
    if (const Ref<T> component = root.GetComponentInChildren<T>()) component->Construct(this);
  }

  Event<const std::shared_ptr<DataUnitVantor>&> OnPlayerDataSet;
  Event<const Ref<Node>&> OnPlayerModelSet;
  Event<const Ref<Node>&> OnVantorModelChanged;
  Event<const Ref<IVehicleSpawner>&> OnSetSpawner;
  Event<> OnStartMovement;
  Event<> OnPlayerSpawned;
  // The player's car is back on the road after a crash; then it is free to move.
  Event<> OnRevive;
  Event<> OnSpawned;
  // A crash raises one of these two, never both.
  Event<Vec3> Explosion_;
  Event<VehicleVantorPresenter&> OnCrashed;
  Event<> OnGarbageCollided;
  Event<> OnLanded;
  Event<> OnBraked;
  Event<Direction> OnDirectionChange;
  // In every fixed step: the player's distance along the way, and what the speedometer shows.
  Event<double> OnMoved;
  Event<float> OnSpeedChanged;
  Event<> OnEnabled;
  Event<> OnDisabled;
  // Not raised by the presenter itself.
  Event<const Ref<vantor::Way>&, Quat> OnSetWay;
  Event<> OnPlayerWaySet;
  Event<> Unfreeze;
  Event<> SetRandomColour;

  const Ref<VehicleVantor>& View() const { return _view; }
  // The view's node.
  Node& GetNode() const;
  RigidBody& Rigidbody() const;
  VehicleMover& Mover() const { return Require(_mover); }
  void SetMover(std::unique_ptr<VehicleMover> mover);
  const std::shared_ptr<DataUnitVantor>& Data() const { return _data; }
  // Empty for the player, whose model VehicleModel holds.
  const Ref<Node>& Model() const { return _model; }
  const Ref<IVehicleSpawner>& Spawner() const { return _spawner; }
  // Unlike SetModel and SetSpawner, these only store.
  void AssignModel(const Ref<Node>& model) { _model = model; }
  void AssignSpawner(const Ref<IVehicleSpawner>& spawner) { _spawner = spawner; }

  bool IsMe() const { return _isMe; }
  bool IsTrain() const { return _isTrain; }
  bool IsCrashed() const { return _isCrashed; }
  void SetCrashed(bool isCrashed) { _isCrashed = isCrashed; }
  bool IsShielded() const { return _isShielded; }
  void SetShielded(bool on) { _isShielded = on; }
  bool CanRotate() const { return _canRotate; }
  void SetCanRotate(bool canRotate) { _canRotate = canRotate; }
  bool OnGroundWheels() const;

  // Metres a second: the speed that the mover applies, and its cap.
  Clamper& Speed() { return _speed; }
  // Gained each second while the finger is held, and lost while it is not.
  float Acceleration() const { return _acceleration.Current(); }
  float Reduction() const { return _reduction.Current(); }
  // The engine's load, from 0 to 1.
  float EngineSpeed() const { return _engineSpeed; }
  void SetEngineSpeed(float load) { _engineSpeed = load; }
  void ResetSpeed();

  // Setting up the player's car.
  void SetPlayerData(const std::shared_ptr<DataUnitVantor>& data);
  void SetSettings(const Settings& settings);
  void SetSettings(const Clamper& speed) { _speed = speed; }
  void SetPlayerModel(const Ref<Node>& model);
  void SetPlayerWay(const Ref<vantor::Way>& levelPlayerWay);
  void OnPlayerSpawn(const LevelVantor& currentLevel);
  void OnChangeModel(const std::shared_ptr<DataUnitVantor>& data, const Ref<Node>& model,
                     bool isTrain);

  // Setting up a road car or a train.
  void VantorOrTrainInit(std::string name);
  void ChangeModel(const Ref<Node>& model, bool isTrain);
  void SetModel(const Ref<Node>& model);
  // Puts the vehicle at the start of the spawner's way and sets it going.
  void ChangeSpawner(const Ref<IVehicleSpawner>& spawner);
  void SetSpawnerHandler(const IVehicleSpawner& spawner);
  void SetWayHandler(const Ref<vantor::Way>& way, bool useStopPoint);
  void SetSpawner(const Ref<IVehicleSpawner>& spawner);
  void VantorAndTrainEndWay();

  // Called by the pool.
  void DequeueHandler();
  void EnqueueHandler();

  // The way, the waypoint last reached and the one ahead, which is empty past the end.
  const Ref<vantor::Way>& Way() const { return _way; }
  const Ref<vantor::Waypoint>& Waypoint() const { return _waypoint; }
  const Ref<vantor::Waypoint>& NextWaypoint() const { return _nextWaypoint; }
  int NextWaypointIndex() const { return _nextWaypointIndex; }
  bool NextWaypointEndsDrive() const;
  void SetWay(const Ref<vantor::Way>& way) { _way = way; }
  void SetWaypoint(const Ref<vantor::Waypoint>& waypoint) { _waypoint = waypoint; }
  void SetNextWaypoint(const Ref<vantor::Waypoint>& waypoint) { _nextWaypoint = waypoint; }
  void SetNextWaypointIndex(int index) { _nextWaypointIndex = index; }
  // Makes the way's waypoint at that index the one last reached, without moving the vehicle.
  void SelectWaypoint(int index);
  static int GetStartPoint(vantor::Way& way);
  // Also places the vehicle. An index outside the way stands for its start point.
  bool TrySetWayAndSelectWaypoint(const Ref<vantor::Way>& way, int waypointIndex);
  void ResetPositionToWaypoint(const vantor::Waypoint& point);

  // The driven fraction of the player's way.
  float Progress() const { return _progress; }
  void SetDistance(float distance);

  bool CanMove() const;
  void SetCanMove(bool canMove);
  // Whether the mover runs.
  void Activate(bool state);
  void ResetRigidbody(bool isKinematic);
  void SetHeavy(bool on);
  bool IsInputActive() const;
  // Whether the finger is down. Reports each press to the game loop when it first sees it.
  bool NeedMovement();

  // Ending and resuming a drive.
  void Crash();
  void ExplosionHandler(Vec3 position);
  void CollideGarbage();
  void FinishedHandler(bool isLevelFinish);
  void Revive();

  // Each only raises its event.
  void SetSpeed(float speed) { OnSpeedChanged.Raise(speed); }
  void ChangeDirestion(Direction direction) { OnDirectionChange.Raise(direction); }
  void Brake() { OnBraked.Raise(); }
  void Landing() { OnLanded.Raise(); }
  void JumpFinishHandler() { Landing(); }
  void Revive_() { OnRevive.Raise(); }
  void Spawned() { OnSpawned.Raise(); }

  void JumpStartHandler() {}
  void BreakHandler() {}

 private:
  Task<> SetPositionAsync(Vec3 position, Quat rotation);
  void BindModel(const Node& model);
  void SetLayer(int layer);
  void ResetAfterCrash();

  void OnHasInput(bool on);
  void OnDestroyedHandler();
  void OnCollidedHandler(const Contact& contact);
  void OnTriggeredHandler(Collider& collider);
  void HitByPlayerAsTrain();
  void CrashedHandler();
  void StartedHandler();
  void ReviveHandler();
  void RestartHandler();

  GameLoopService& _gameService;
  DataService& _dataService;
  IInputService* _inputService;
  PlayerService& _playerService;
  IVibrationService& _vibrationService;
  IUpdateService* _updateService = nullptr;
  std::shared_ptr<VehicleExplosionConfig> _config;

  Ref<VehicleVantor> _view;
  Ref<Node> _model;
  std::shared_ptr<DataUnitVantor> _data;
  Ref<IVehicleSpawner> _spawner;
  VehicleEffectsHelper _effectsHelper;
  std::unique_ptr<TrainDissolver> _trainDissolver;

  bool _isMe;
  bool _isTrain;
  bool _isCrashed = false;
  bool _isShielded = false;
  bool _canRotate = true;
  bool _needMovement = false;

  Clamper _speed = Clamper::Zero();
  Clamper _acceleration = Clamper::Zero();
  Clamper _reduction = Clamper::Zero();
  float _engineSpeed = 0;

  Ref<vantor::Way> _way;
  Ref<vantor::Waypoint> _waypoint;
  Ref<vantor::Waypoint> _nextWaypoint;
  int _nextWaypointIndex = 0;
  float _progress = 0;

  std::unique_ptr<VehicleMover> _mover;
  Subscriptions _subscriptions;
  Subscription _gameStarted;
  TaskScope _placement;
};

}  // namespace vantor
