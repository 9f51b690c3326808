#pragma once

#include "engine/core/event.h"

namespace vantor {

class GameLoopService;
class IEffects;
class VehicleVantorPresenter;

// Showers the car with money when it wins a level.
class PlayerMoney {
 public:
  PlayerMoney(VehicleVantorPresenter& vehicle, GameLoopService& gameService, IEffects& effects);

  void Dispose() { _gameStopped = {}; }

 private:
  void OnGameStopHandler(bool finishReached);

  VehicleVantorPresenter& _vehicle;
  IEffects& _effects;
  Subscription _gameStopped;
};

}  // namespace vantor
