/*
 * Sends out trains, each after the view's cycle delay. The wait for the next one starts when
 * OnEndWay finds the road empty, so the delay counts from the end of a train's way, not from its
 * start. A crash cancels the wait; a restart, or a revival with no train left, begins a new one.
 */
#include "road/spawners/train_spawner.h"

#include "engine/content/content.h"

namespace vantor {

VANTOR_CONTENT_TYPE(TrainSpawner);

void TrainSpawner::Describe(Fields& fields) {
  Spawner::Describe(fields);
  fields("firstShowOnPoint", _firstShowOnPoint);
  fields("cycleDelay", _cycleDelay);
}

TrainSpawnerPresenter::TrainSpawnerPresenter(const Ref<TrainSpawner>& view,
                                             const LevelServices& services)
    : SpawnerPresenter(view, services), _view(view) {
  StartSpawnTask();
}

void TrainSpawnerPresenter::ProcessCrashedVehicle(const Vehicle& vehicle) {
  SpawnerPresenter::ProcessCrashedVehicle(vehicle);
  _pendingTrain.CancelAll();
}

void TrainSpawnerPresenter::OnEndWay(const Vehicle& vehicle) {
  SpawnerPresenter::OnEndWay(vehicle);
  if (Spawned().empty()) StartSpawnTask();
}

void TrainSpawnerPresenter::Dispose() {
  // Cancelled before the base class clears the road, so that no waiting train can be added
  // afterwards.
  _pendingTrain.CancelAll();
  SpawnerPresenter::Dispose();
}

void TrainSpawnerPresenter::StartSpawnTask() {
  _pendingTrain.Restart(SpawnTrainWithDelay(_view->CycleDelay()));
}

void TrainSpawnerPresenter::AfterRevivedHandler() {
  SpawnerPresenter::AfterRevivedHandler();
  if (Spawned().empty()) StartSpawnTask();
}

void TrainSpawnerPresenter::AfterRestartedHandler() {
  SpawnerPresenter::AfterRestartedHandler();
  StartSpawnTask();
}

Task<> TrainSpawnerPresenter::SpawnTrainWithDelay(float cycleDelay) {
  co_await WaitSeconds(cycleDelay);
  CreateAndStartVehicle();
}

}  // namespace vantor
