#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace vantor {

class AbilityService;
class AnnouncementService;
class Collider;
class DataColorVantor;
class DataService;
class DataUnitVantor;
class GameLoopService;
class IEffects;
class IGameplayCameraService;
class IInputService;
class IUnitPreview;
class IUpdateService;
class IVehiclesConfigsProvider;
class IVibrationService;
class LevelVantor;
class Node;
class PlayerEngineSound;
class SoundContainersService;
class VantorPoolService;
class VehicleExplosionConfig;
class VehicleMover_Player;
class VehicleVantorPresenter;
class VehiclesConfig;

// Owns the player's car: makes it for the first level, moves it to each later one, dresses it as
// the garage says, and carries out revives and restarts.
class PlayerService : public Object {
 public:
  struct Dependencies {
    std::shared_ptr<VehiclesConfig> config;
    std::shared_ptr<VehicleExplosionConfig> explosionConfig;
    std::shared_ptr<IVehiclesConfigsProvider> vehiclesConfigs;
    DataService& data;
    GameLoopService& gameLoop;
    AbilityService& ability;
    AnnouncementService& announcement;
    VantorPoolService& pool;
    IEffects& effects;
    SoundContainersService& soundContainers;
    IGameplayCameraService& camera;
    IInputService& input;
    IUnitPreview& preview;
    IUpdateService& update;
    IVibrationService& vibration;
  };

  explicit PlayerService(Dependencies dependencies);
  ~PlayerService() override;

  Event<const Ref<Node>&> OnModelChanged;
  // What the speedometer shows.
  Event<float> OnSpeedChanged;

  bool IsPlayerReady() const { return _isPlayerReady; }
  // Null until the first level has loaded.
  const std::shared_ptr<VehicleVantorPresenter>& Player() const { return _player; }

  void UnitSelected(const std::shared_ptr<DataUnitVantor>& unit);
  // Changes only the look: the car drives with the stats of the one that is selected.
  void ModelChanging(const std::shared_ptr<DataUnitVantor>& unit);
  void SetVehicleColor(const std::shared_ptr<DataColorVantor>& color);

  void Revive();
  void AfterRevive();
  void Restart(const Ref<LevelVantor>& level);
  void MovePlayerToLevelStart(const Ref<LevelVantor>& level);

  // Whether passing that collider counts as a near miss.
  bool TryIncrementAbility(const Collider& collider);
  void PlayHorn(bool isTrainTrigger);

  void Dispose();

 private:
  struct AddOns;

  void LevelChangedHandler(const Ref<LevelVantor>& level);
  Task<> SpawnPlayer(Ref<LevelVantor> level);
  void CreateCar();
  void ResetForNewRun();
  void ResetAfterPlacement();

  Dependencies _services;
  bool _isPlayerReady = false;

  std::shared_ptr<VehicleVantorPresenter> _player;
  // The presenter owns it.
  VehicleMover_Player* _mover = nullptr;
  std::unique_ptr<AddOns> _addOns;
  std::unique_ptr<PlayerEngineSound> _playerEngineSound;

  Subscriptions _subscriptions;
  TaskScope _tasks;
};

}  // namespace vantor
