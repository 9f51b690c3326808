#pragma once

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundations/clamper.h"
#include "road/player/player_service.h"
#include "road/vehicles/i_vehicle_spawner.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/game_loop_service.h"
#include "support/engine_harness.h"

namespace vantor {

using Vehicle = std::shared_ptr<VehicleVantorPresenter>;

// Points 5 apart, from one place to another.
std::vector<Vec3> Line(Vec3 from, Vec3 to);

// Keeps the vehicles of one way, and only notes what they report.
class TestSpawner : public Object, public IVehicleSpawner {
 public:
  TestSpawner(Ref<vantor::Way> way, float speed) : _way(std::move(way)), _speed(0, 0, speed) {}

  Ref<vantor::Way> Way() const override { return _way; }
  const Clamper& Speed() const override { return _speed; }
  bool IsCanRotate() const override { return true; }
  void OnEndWay(const Vehicle& vehicle) override { onEndWay(vehicle); }
  void ProcessCrashedVehicle(const Vehicle& vehicle) override { onCrash(vehicle); }
  void Dispose() override { ADD_FAILURE() << "A vehicle disposed its spawner"; }

  std::function<void(const Vehicle&)> onEndWay;
  std::function<void(const Vehicle&)> onCrash;

 private:
  Ref<vantor::Way> _way;
  Clamper _speed;
};

// The player's car with the shipped vehicles, tables, sounds and physics, on ways that the test
// lays out over flat ground. The camera, the effects and the garage are stand-ins. Fails on any
// error in the log.
class VehicleRig : public testing::Test {
 protected:
  // What the stand-ins and the game loop were told.
  struct Record {
    std::vector<bool> stops;
    std::vector<int> vibrations;
    std::vector<Ref<Node>> effects;
    std::vector<std::string> announcements;
    std::vector<std::shared_ptr<DataUnitVantor>> previewed;
    int cameraSnaps = 0;
  };

  // More fields for the waypoints at some indices, such as R"("type": "Stop")".
  using WaypointFields = std::map<int, std::string>;

  explicit VehicleRig(const HarnessOptions& options = {});
  ~VehicleRig() override;

  Ref<Way> MakeWay(const std::vector<Vec3>& points, const WaypointFields& fields = {});
  // Each returns once the car is ready to start.
  void LoadLevel(const std::vector<Vec3>& points, const WaypointFields& fields = {});
  void LoadLevel(const Ref<Way>& way);
  void Restart();
  void Revive();

  // Sets a vehicle off along the points. It goes to the pool as a spawner would send it.
  Vehicle SendCar(const std::vector<Vec3>& points, float speed);
  Vehicle SendTrain(const std::vector<Vec3>& points, float speed);
  Vehicle Send(const Ref<Way>& way, float speed, bool isTrain, std::string_view model);
  // Facing +x.
  Vehicle ParkCar(Vec3 position) { return SendCar({position, position + kRight * 50.0f}, 0); }

  void Hold() { _harness.Press({270, 480}); }
  void LetGo() { _harness.Release(); }
  void StartAndHold();
  [[nodiscard]] bool RunUntilZ(float z);
  [[nodiscard]] bool RunUntilStop();
  bool IsSounding(std::string_view clip) const;

  PlayerService& Service();
  VehicleVantorPresenter& Player() { return Require(Service().Player()); }
  Vec3 Position() { return Player().GetNode().Position(); }
  GameLoopService& GameLoop();
  DataService& PlayerData();
  AbilityService& Ability();
  VantorPoolService& Pool();
  // By its id without "vehicles.".
  std::shared_ptr<DataUnitVantor> Car(std::string_view name);

  EngineHarness _harness;
  Record _record;
  Ref<Node> _ground;

 private:
  struct Services;

  void WaitForCar();

  std::unique_ptr<Services> _services;
  Ref<LevelVantor> _level;
  std::vector<std::unique_ptr<TestSpawner>> _spawners;
  std::vector<Vehicle> _vehicles;
};

}  // namespace vantor
