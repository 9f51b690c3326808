#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "foundations/types/sound_getter.h"

namespace vantor {

class DataService;
class DataUnitVantor;
class GameLoopService;
class SoundContainersService;
class VehicleVantorPresenter;

// Keeps the selected car's engine sounding, and feeds it the engine's load every frame.
class PlayerEngineSound {
 public:
  static constexpr const char* SPEED_KEY = "speed";

  PlayerEngineSound(DataService& dataService, SoundContainersService& soundContainersService,
                    GameLoopService& gameService, VehicleVantorPresenter& vehicle);
  ~PlayerEngineSound() { Dispose(); }

  // An empty handle stands for a silent engine.
  void RestartEngine(const SoundGetter& handle);
  void StopEngine();
  void EngineSFX(float value);

  void Dispose();

 private:
  void PlayerDataSetHandler(const std::shared_ptr<DataUnitVantor>& unit);
  Task<> FollowEngineSpeed();

  VehicleVantorPresenter& _vehicle;
  Ref<SoundContainersService> _soundContainersService;
  SoundGetter _engine;

  Subscriptions _subscriptions;
  TaskScope _tasks;
};

}  // namespace vantor
