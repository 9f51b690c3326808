/*
 * Moves vehicles between the pool and one spawner's road. Spawn takes one from the pool or builds
 * it, lists it in _spawned and activates it; OnEndWay and ClearSpawned give vehicles back, while
 * ProcessCrashedVehicle hands one to the pool as crashed and halts the rest. Game loop events
 * release halted vehicles after a revival and clear the road on a restart or level change. A
 * vehicle that goes to the pool must also leave _spawned, or a later clear would return it twice.
 */
#include "road/spawners/spawner_presenter.h"

#include "engine/scene/scene.h"
#include "foundations/extensions/service_extensions.h"
#include "road/pools/vantor_pool_service.h"
#include "road/spawners/spawner.h"
#include "road/vehicles/configs/vantor_models_config.h"
#include "road/vehicles/configs/vehicles_config.h"
#include "road/vehicles/movers/vehicle_mover_vantor.h"
#include "road/vehicles/vehicle_passengers.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/game_loop_service.h"

namespace vantor {

SpawnerPresenter::SpawnerPresenter(const Ref<Spawner>& view, const LevelServices& services)
    : _view(ThrowIfNull(view)), _services(services) {
  _view->CheckWay();

  GameLoopService& gameLoop = _services.gameLoop;
  _subscriptions += _view->OnDestroyed.Add(this, &SpawnerPresenter::ClearSpawned);
  // This handler and the revival one are virtual, so a call through the member pointer reaches a
  // derived class's override.
  _subscriptions += gameLoop.OnAfterRestarted.Add(this, &SpawnerPresenter::AfterRestartedHandler);
  _subscriptions += gameLoop.OnAfterRevived.Add(this, &SpawnerPresenter::AfterRevivedHandler);
  _subscriptions +=
      gameLoop.OnLevelChanged.Add([this](const Ref<LevelVantor>&) { ClearSpawned(); });

  if (!_container) _container = Node::Create("VantorSpawned");
}

// Defined here, where VantorPassengers is complete: the header merely declares it, and unique_ptr
// needs the full type to delete it.
SpawnerPresenter::~SpawnerPresenter() = default;

Ref<Way> SpawnerPresenter::Way() const { return _view->Way(); }

const Clamper& SpawnerPresenter::Speed() const { return *_view->Speed(); }

bool SpawnerPresenter::IsCanRotate() const { return _view->IsCanRotate(); }

SpawnerPresenter::Vehicle SpawnerPresenter::Spawn(bool isTrain) {
  const Vehicle vehicle = GetUnusedVehicle(isTrain);
  vehicle->SetSpawner(this);
  vehicle->GetNode().SetActive(true);
  _spawned.push_back(vehicle);
  vehicle->Activate(true);
  return vehicle;
}

void SpawnerPresenter::ClearSpawned() {
  // The list is emptied before the loop, so a call back into this class cannot disturb the
  // iteration.
  for (const Vehicle& vehicle : std::exchange(_spawned, {})) {
    _services.pool.EnqueueVehicle(vehicle->IsTrain(), vehicle);
  }
}

void SpawnerPresenter::StopAllVehicles(bool on) {
  for (const Vehicle& vehicle : _spawned) vehicle->SetCanMove(!on);
}

void SpawnerPresenter::ProcessCrashedVehicle(const Vehicle& vehicle) {
  _services.pool.AddCrashed(vehicle);
  // Compares with a copy, as the argument may refer to an element of _spawned, which erase shifts
  // about. The crashed vehicle leaves the list before the stop, which therefore reaches just the
  // others.
  std::erase(_spawned, Vehicle(vehicle));
  StopAllVehicles(true);
}

void SpawnerPresenter::OnEndWay(const Vehicle& vehicle) {
  _services.pool.EnqueueVehicle(vehicle->IsTrain(), vehicle);
  std::erase(_spawned, Vehicle(vehicle));
}

void SpawnerPresenter::Dispose() {
  _subscriptions.Clear();
  _vantorPassengers.reset();
  ClearSpawned();
}

void SpawnerPresenter::AfterRevivedHandler() { StopAllVehicles(false); }

void SpawnerPresenter::AfterRestartedHandler() {
  // Movement is given back first: after ClearSpawned the list is empty, and the vehicles would
  // have gone to the pool still halted.
  StopAllVehicles(false);
  ClearSpawned();
}

SpawnerPresenter::Vehicle SpawnerPresenter::GetUnusedVehicle(bool isTrain) {
  Vehicle vehicle;
  if (!_services.pool.TryDequeueVehicle(isTrain, vehicle)) {
    const Node& start = _view->GetNode();
    vehicle = CreateNewVehicle(isTrain, start.Position(), start.Rotation(), _container);
  }
  // A pooled vehicle may have served another spawner, so it is bound to this one, just as a new
  // one is.
  vehicle->ChangeSpawner(this);
  return vehicle;
}

SpawnerPresenter::Vehicle SpawnerPresenter::CreateNewVehicle(bool isTrain, Vec3 position,
                                                             Quat rotation,
                                                             const Ref<Node>& parent) {
  const Ref<VehicleVantor> view = Instantiate(_services.vehiclesConfig->GetLogicTemplate(isTrain),
                                              {parent, position, rotation});
  const auto vehicle = std::make_shared<VehicleVantorPresenter>(
      _services.gameLoop, _services.data, nullptr, _services.player, view,
      _services.explosionConfig, _services.vibration, /*isMe=*/false, isTrain);
  // The mover takes a reference to the presenter, so it can be made only once the presenter
  // exists.
  vehicle->Construct(
      std::make_unique<VehicleMover_Vantor>(*vehicle, _services.data, this, _services.traffic),
      nullptr, _services.update);

  _vantorPassengers = std::make_unique<VantorPassengers>(*vehicle);
  vehicle->VantorOrTrainInit(view->GetNode().Name());
  const auto& models = _services.modelsConfig->Models(isTrain);
  vehicle->ChangeModel(Instantiate(ServiceExtensions::RandomElement(models)), isTrain);
  return vehicle;
}

}  // namespace vantor
