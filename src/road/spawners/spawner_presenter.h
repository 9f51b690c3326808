#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/static_slot.h"
#include "engine/core/task.h"
#include "road/level/level_services.h"
#include "road/vehicles/i_vehicle_spawner.h"

namespace vantor {

class Node;
class Settings;
class Spawner;
class VantorPassengers;

// Puts pooled vehicles on a spawner's way and takes them back. While one of them lies crashed, the
// others stand still. A derived class decides when to spawn.
class SpawnerPresenter : public Object, public IVehicleSpawner {
 public:
  using Vehicle = std::shared_ptr<VehicleVantorPresenter>;

  ~SpawnerPresenter() override;

  const Ref<Spawner>& View() const { return _view; }
  void SetView(const Ref<Spawner>& view) { _view = view; }
  Ref<vantor::Way> Way() const override;
  const Clamper& Speed() const override;
  bool IsCanRotate() const override;
  const std::shared_ptr<vantor::Settings>& Settings() const { return _settings; }
  // Those on the road, oldest first.
  const std::vector<Vehicle>& Spawned() const { return _spawned; }

  Vehicle Spawn(bool isTrain);
  void ClearSpawned();
  virtual void StopAllVehicles(bool on);

  void ProcessCrashedVehicle(const Vehicle& vehicle) override;
  void OnEndWay(const Vehicle& vehicle) override;

  void Dispose() override;

 protected:
  SpawnerPresenter(const Ref<Spawner>& view, const LevelServices& services);

  virtual void StartSpawnTask() {}
  virtual void CreateAndStartVehicle() {}
  virtual void AfterRevivedHandler();
  virtual void AfterRestartedHandler();

  std::shared_ptr<vantor::Settings> _settings;

 private:
  Vehicle GetUnusedVehicle(bool isTrain);
  Vehicle CreateNewVehicle(bool isTrain, Vec3 position, Quat rotation, const Ref<Node>& parent);

  // The parent of all traffic, which lies outside the level and so outlives it.
  static inline StaticSlot<Node> _container;

  Ref<Spawner> _view;
  LevelServices _services;
  std::vector<Vehicle> _spawned;
  // Of the vehicle that was made last.
  std::unique_ptr<VantorPassengers> _vantorPassengers;
  Subscriptions _subscriptions;
};

}  // namespace vantor
