#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "road/pools/pool_service.h"

namespace vantor {

class GameLoopService;
class VehicleVantorPresenter;

// Holds the road cars and trains that are off the road. A wreck lies where it is until the player
// revives, restarts or changes level.
class VantorPoolService : public PoolService {
 public:
  using Vehicle = std::shared_ptr<VehicleVantorPresenter>;
  using Vehicles = std::deque<Vehicle>;

  explicit VantorPoolService(GameLoopService& gameLoop);

  const Vehicles& Cars() const { return _cars; }
  void EnqueueVehicle(bool isTrain, Vehicle presenter);
  bool TryDequeueVehicle(bool isTrain, Vehicle& presenter);
  static bool TryDequeue(Vehicles& queue, Vehicle& presenter);

  void AddCrashed(Vehicle vehicle) { _crashed.push_back(std::move(vehicle)); }
  void MoveAllCrashedIntoPool();

  // Vehicles by key, which only have their nodes switched off and on.
  using PoolService::Get;
  using PoolService::PutIntoPool;
  Vehicles& GetPresentersList(std::string_view type);
  Vehicle Get(std::string_view type);
  bool TryGetPresenter(std::string_view type, Vehicle& result);
  void PutIntoPool(std::string_view type, Vehicle presenter);

  void Dispose() { _subscriptions.Clear(); }

 private:
  std::vector<Vehicle> _crashed;
  Vehicles _cars;
  Vehicles _trains;
  std::map<std::string, Vehicles> _presentersDictionary;
  Subscriptions _subscriptions;
};

}  // namespace vantor
