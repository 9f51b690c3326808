/*
 * Swaps the playing engine sound when the player's car data changes, through RestartEngine, while
 * a looping task passes the vehicle's speed to the sound until Dispose cancels it.
 */
#include "road/player/add_ons/player_engine_sound.h"

#include "audio/sound_containers_service.h"
#include "data/cars/data_unit_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"

namespace vantor {

PlayerEngineSound::PlayerEngineSound(DataService& dataService,
                                     SoundContainersService& soundContainersService,
                                     GameLoopService& gameService, VehicleVantorPresenter& vehicle)
    : _vehicle(vehicle), _soundContainersService(&soundContainersService) {
  _subscriptions += vehicle.OnPlayerDataSet.Add(this, &PlayerEngineSound::PlayerDataSetHandler);
  _subscriptions += gameService.OnGameStop.Add([this](bool) { EngineSFX(0); });
  // The event covers later changes only, so the current car is applied by hand, before the task
  // starts.
  PlayerDataSetHandler(dataService.CurrentUnit());
  _tasks.Run(FollowEngineSpeed());
}

void PlayerEngineSound::RestartEngine(const SoundGetter& handle) {
  // Has to come before the new handle is stored, because StopEngine stops whatever _engine names.
  StopEngine();
  _engine = handle;
  const Ref<Node> car = &_vehicle.GetNode();
  _soundContainersService->TryToPlay(_engine, {car, car->Position()});
}

void PlayerEngineSound::StopEngine() {
  if (_soundContainersService && !_engine.IsEmpty()) _soundContainersService->Stop(_engine);
}

void PlayerEngineSound::EngineSFX(float value) {
  if (!_engine.IsEmpty()) _soundContainersService->UpdateParameter(_engine, {SPEED_KEY, value});
}

void PlayerEngineSound::Dispose() {
  _subscriptions.Clear();
  _tasks.CancelAll();
  StopEngine();
  // Dispose also runs from the destructor, and with the handle emptied a second call finds nothing
  // to stop.
  _engine = {};
}

void PlayerEngineSound::PlayerDataSetHandler(const std::shared_ptr<DataUnitVantor>& unit) {
  RestartEngine(Require(Require(unit).Reference()).Engine());
}

Task<> PlayerEngineSound::FollowEngineSpeed() {
  while (true) {
    co_await NextFrame();
    EngineSFX(_vehicle.EngineSpeed());
  }
}

}  // namespace vantor
