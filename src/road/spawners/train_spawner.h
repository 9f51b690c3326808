#pragma once

#include "road/spawners/spawner.h"
#include "road/spawners/spawner_presenter.h"

namespace vantor {

// A spawner of trains, of which its track carries one at a time.
class TrainSpawner : public Spawner {
 public:
  // The seconds for which the track stays empty before each train.
  float CycleDelay() const { return _cycleDelay; }
  // Levels may carry it, but it has no effect.
  float FirstShowOnPoint() const { return _firstShowOnPoint; }

  Color SetGizmosColor() const override { return {1, 0, 1}; }
  void Describe(Fields& fields) override;

 private:
  float _firstShowOnPoint = 1.5f;
  float _cycleDelay = 3;
};

// Sends the next train once the track has been empty for the delay. After a crash, none comes until
// the revive or restart.
class TrainSpawnerPresenter : public SpawnerPresenter {
 public:
  TrainSpawnerPresenter(const Ref<TrainSpawner>& view, const LevelServices& services);

  void ProcessCrashedVehicle(const Vehicle& vehicle) override;
  void OnEndWay(const Vehicle& vehicle) override;
  void Dispose() override;

 private:
  void StartSpawnTask() final;
  void CreateAndStartVehicle() override { Spawn(/*isTrain=*/true); }
  void AfterRevivedHandler() override;
  void AfterRestartedHandler() override;

  Task<> SpawnTrainWithDelay(float cycleDelay);

  Ref<TrainSpawner> _view;
  TaskScope _pendingTrain;
};

}  // namespace vantor
