/*
 * Runs the timed loop that releases road cars, and decides when it ends and begins anew. A crash
 * cancels it through StopSpawning; StartAfresh cancels and restarts it when the road empties,
 * after a revival with no cars left, or on a restart. _isStopped guards the start: StartSpawnTask
 * does nothing unless it is set, so a forced start cannot put a second loop beside a running one.
 */
#include "road/spawners/spawner_vantor_presenter.h"

#include "data/stats/settings.h"
#include "road/spawners/spawn_vantor.h"
#include "road/spawners/spawner_config.h"

namespace vantor {

namespace {

constexpr float kMinSpawnDelay = 1;

std::shared_ptr<Settings> WithSpeed(const Settings& stats, const std::shared_ptr<Clamper>& speed) {
  if (!stats.Contains(SettingName::Speed)) throw KeyNotFoundError("Road cars have no Speed");
  // The spawner's own speed goes into a new Settings, so the config's block keeps its entry for
  // other spawners.
  const auto copy = std::make_shared<Settings>(stats.List());
  copy->Remove(SettingName::Speed);
  copy->Set(SettingName::Speed, speed);
  return copy;
}

}  // namespace

SpawnerVantorPresenter::SpawnerVantorPresenter(const Ref<SpawnVantor>& view,
                                               const LevelServices& services)
    : SpawnerPresenter(view, services),
      _view(view),
      _forced(view->OnForceToSpawn.Add(this, &SpawnerVantorPresenter::StartSpawnTask)) {
  _settings = WithSpeed(Require(Require(services.spawnerConfig).VantorSettings), view->Speed());
  view->Speed()->Randomize();
  if (view->IsActive()) _spawning.Run(StartLoopSpawnAsync());
}

void SpawnerVantorPresenter::ProcessCrashedVehicle(const Vehicle& vehicle) {
  SpawnerPresenter::ProcessCrashedVehicle(vehicle);
  StopSpawning();
}

void SpawnerVantorPresenter::OnEndWay(const Vehicle& vehicle) {
  SpawnerPresenter::OnEndWay(vehicle);
  if (Spawned().empty()) StartAfresh();
}

void SpawnerVantorPresenter::Dispose() {
  // Unsubscribed first, or a forced start could begin a new run once StopSpawning has set the
  // flag.
  _forced = {};
  StopSpawning();
  SpawnerPresenter::Dispose();
}

void SpawnerVantorPresenter::StartSpawnTask() {
  if (!std::exchange(_isStopped, false)) return;
  _view->Speed()->Randomize();
  _spawning.Run(StartLoopSpawnAsync());
}

void SpawnerVantorPresenter::AfterRevivedHandler() {
  SpawnerPresenter::AfterRevivedHandler();
  // With cars still on the road, the new run waits until the last of them ends its way.
  if (Spawned().empty()) StartAfresh();
}

void SpawnerVantorPresenter::AfterRestartedHandler() {
  SpawnerPresenter::AfterRestartedHandler();
  StartAfresh();
}

Task<> SpawnerVantorPresenter::StartLoopSpawnAsync() {
  co_await WaitUntil([this] { return static_cast<bool>(_view); });
  for (int32_t batch = 0; batch < _view->Cycles(); ++batch) {
    for (int32_t car = 0; car < _view->Count(); ++car) {
      CreateAndStartVehicle();
      // A drawn delay of 0.4 is raised to 1. The last car of a batch is followed by this delay
      // too, so with 1.5 s here and a cycle delay of 3 s, batches lie 4.5 s apart.
      co_await WaitSeconds(std::max(_view->SpawnDelay().RandomValue(), kMinSpawnDelay));
    }
    if (_view->Cycles() > 1) co_await WaitSeconds(_view->CycleDelay().RandomValue());
  }
}

void SpawnerVantorPresenter::StopSpawning() {
  _spawning.CancelAll();
  _isStopped = true;
}

void SpawnerVantorPresenter::StartAfresh() {
  StopSpawning();
  StartSpawnTask();
}

}  // namespace vantor
