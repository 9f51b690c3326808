#pragma once

#include "road/spawners/spawner_presenter.h"

namespace vantor {

class SpawnVantor;

// Releases a spawner's road cars batch by batch. A crash of one of them ends the run; a new one
// starts when the road has emptied, on a restart, or when the level forces it.
class SpawnerVantorPresenter : public SpawnerPresenter {
 public:
  SpawnerVantorPresenter(const Ref<SpawnVantor>& view, const LevelServices& services);

  void ProcessCrashedVehicle(const Vehicle& vehicle) override;
  void OnEndWay(const Vehicle& vehicle) override;
  void Dispose() override;

 private:
  void StartSpawnTask() override;
  void CreateAndStartVehicle() override { Spawn(/*isTrain=*/false); }
  void AfterRevivedHandler() override;
  void AfterRestartedHandler() override;

  Task<> StartLoopSpawnAsync();
  void StopSpawning();
  void StartAfresh();

  Ref<SpawnVantor> _view;
  // A run that has merely come to its end is not stopped, and cannot be forced.
  bool _isStopped = false;
  Subscription _forced;
  TaskScope _spawning;
};

}  // namespace vantor
