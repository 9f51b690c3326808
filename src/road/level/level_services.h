/*
 * Bundles what a level's presenters draw on, so that the whole set can be passed as one argument.
 * Services are borrowed by reference, while configs are held by shared ownership.
 */
#pragma once

#include <memory>

namespace vantor {

class ChasingService;
class DataService;
class Effects;
class GameLoopService;
class IConfigsService;
class IUpdateService;
class IVibrationService;
class PlayerService;
class SoundContainersService;
class SoundsService;
class TrafficService;
class UIMain;
class VantorModelsConfig;
class VantorPoolService;
class VehicleExplosionConfig;
class VehiclesConfig;
class RailroadBarriersConfig;
struct SpawnerConfig;

// What the presenters of a level's contents work with. The services outlive every level.
struct LevelServices {
  // References have to be bound when the struct is built, so it can be copied but not assigned to.
  GameLoopService& gameLoop;
  DataService& data;
  VantorPoolService& pool;
  PlayerService& player;
  TrafficService& traffic;
  ChasingService& chasing;
  Effects& effects;
  IVibrationService& vibration;
  SoundsService& sounds;
  SoundContainersService& soundContainers;
  UIMain& ui;
  IUpdateService& update;
  IConfigsService& configs;

  // Unlike the references these may be empty; LevelPresentersConfigurator refuses a set that lacks
  // one.
  std::shared_ptr<VehiclesConfig> vehiclesConfig;
  std::shared_ptr<VantorModelsConfig> modelsConfig;
  std::shared_ptr<SpawnerConfig> spawnerConfig;
  std::shared_ptr<VehicleExplosionConfig> explosionConfig;
  std::shared_ptr<RailroadBarriersConfig> barriersConfig;
};

}  // namespace vantor
