/*
 * Keeps idle vehicles in two separate stores. Cars and trains have a queue each, and a vehicle is
 * told when it enters or leaves. The lists by key only switch its node off and on. Crashed
 * vehicles go back to the queues on a restart, a revive or a level change.
 */
#include "road/pools/vantor_pool_service.h"

#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/game_loop_service.h"

namespace vantor {

namespace {

// Compares pointers, so a vehicle put back twice is still handed out once.
void AddOnce(VantorPoolService::Vehicles& vehicles, VantorPoolService::Vehicle vehicle) {
  if (std::ranges::find(vehicles, vehicle) == vehicles.end())
    vehicles.push_back(std::move(vehicle));
}

}  // namespace

VantorPoolService::VantorPoolService(GameLoopService& gameLoop) {
  _subscriptions += gameLoop.OnRestarted.Add(this, &VantorPoolService::MoveAllCrashedIntoPool);
  _subscriptions += gameLoop.OnRevived.Add(this, &VantorPoolService::MoveAllCrashedIntoPool);
  _subscriptions +=
      gameLoop.OnLevelChanged.Add([this](const Ref<LevelVantor>&) { MoveAllCrashedIntoPool(); });
}

void VantorPoolService::EnqueueVehicle(bool isTrain, Vehicle presenter) {
  Require(presenter).EnqueueHandler();
  if (isTrain) {
    _trains.push_back(std::move(presenter));
  } else {
    AddOnce(_cars, std::move(presenter));
  }
}

bool VantorPoolService::TryDequeueVehicle(bool isTrain, Vehicle& presenter) {
  if (!TryDequeue(isTrain ? _trains : _cars, presenter)) return false;
  presenter->DequeueHandler();
  return true;
}

bool VantorPoolService::TryDequeue(Vehicles& queue, Vehicle& presenter) {
  // On failure the caller is left with null, not with whatever the variable held before.
  presenter = nullptr;
  if (queue.empty()) return false;
  presenter = std::move(queue.front());
  queue.pop_front();
  return true;
}

void VantorPoolService::MoveAllCrashedIntoPool() {
  // The exchange empties _crashed before the loop, so a vehicle added to it meanwhile waits for
  // the next call and doesn't disturb this one.
  for (const Vehicle& vehicle : std::exchange(_crashed, {})) {
    EnqueueVehicle(Require(vehicle).IsTrain(), vehicle);
  }
}

VantorPoolService::Vehicles& VantorPoolService::GetPresentersList(std::string_view type) {
  // An unknown key gets a new empty queue.
  return _presentersDictionary[std::string(type)];
}

VantorPoolService::Vehicle VantorPoolService::Get(std::string_view type) {
  Vehicle presenter;
  // With nothing queued under the key, the result stays null, which TryGetPresenter reports as
  // false.
  if (TryDequeue(GetPresentersList(type), presenter)) presenter->GetNode().SetActive(true);
  return presenter;
}

bool VantorPoolService::TryGetPresenter(std::string_view type, Vehicle& result) {
  result = Get(type);
  return result != nullptr;
}

void VantorPoolService::PutIntoPool(std::string_view type, Vehicle presenter) {
  Require(presenter).GetNode().SetActive(false);
  AddOnce(GetPresentersList(type), std::move(presenter));
}

}  // namespace vantor
