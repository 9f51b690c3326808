#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "road/level/level_services.h"
#include "road/level/level_vantor.h"
#include "road/level/levels_service.h"
#include "road/player/player_service.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/ability/ability_service.h"
#include "support/integrations/integrations_harness.h"
#include "support/road/test_driver.h"

namespace vantor {

class GameplayCameraService;

// The road without the screens: the shipped scene, levels and cars on the real services, which are
// built in the game's order. It does what the screens would do to start, revive and restart a run.
// Declare it after the engine's harness. It begins on the first level, ready to start.
class RoadHarness {
 public:
  using Outcome = TestDriver::Outcome;

  explicit RoadHarness(EngineHarness& engine, const DriverOptions& driver = {});
  ~RoadHarness();

  // By the number that the player sees. Each returns once the car is ready to start.
  void LoadLevel(int number);
  void WaitForLevel();
  void Restart();
  // By its id without "vehicles.", upgraded that many times or as often as it can be.
  void UseCar(std::string_view name, int upgrades = 0);

  void Start() { GameLoop().GameStart(); }
  // Restarts with the draws seeded, lets the traffic run for a while that the seed decides, as it
  // does while a player looks at the menu, and starts.
  void StartAfresh(uint64_t seed);
  void Revive();
  // Leaves the finger to the driver until the run stops.
  Outcome Drive() { return Driver().Drive(_engine); }

  // Each stop so far, and whether it was a win.
  const std::vector<bool>& Stops() const { return _stops; }
  // The active road cars and trains, wrecks included.
  static std::vector<Ref<Node>> Traffic();

  DataHarness& Saves() { return _saves; }
  DataService& Data() const { return _saves.Data(); }
  GameLoopService& GameLoop() { return _saves.GameLoop(); }
  IntegrationsHarness& Integrations() { return _integrations; }
  const LevelServices& Services() const;
  GameplayCameraService& Camera() const;
  AbilityService& Ability() const;
  LevelsService& Levels() const;
  LevelVantor& Level() const { return *Levels().Level(); }
  VehicleVantorPresenter& Player() const { return Require(Services().player.Player()); }
  Vec3 Position() const { return Player().GetNode().Position(); }
  TestDriver& Driver() const;

 private:
  struct Bindings;

  EngineHarness& _engine;
  DataHarness _saves;
  IntegrationsHarness _integrations;
  std::unique_ptr<Bindings> _bindings;
  std::vector<bool> _stops;
  Subscription _gameStopped;
};

}  // namespace vantor
