/*
 * Counts near misses and, once the counter is full, runs the shield as a countdown task.
 * IncrementAbility leads through TryToStartAbility to ForceToStartAbility, which raises the
 * shield, fills the timer and starts Progress; that drains the timer and lowers the shield again.
 * The end of a game cuts this short through the cancellation token.
 */
#include "services/ability/ability_service.h"

#include <algorithm>

#include "data/levels/data_levels.h"
#include "foundations/extensions/service_extensions.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"
#include "services/vibration_service.h"

namespace vantor {

namespace {

constexpr int32_t kNearMissVibrationMs = 45;

}  // namespace

AbilityService::AbilityService(std::shared_ptr<AbilityConfig> config, DataService& dataService,
                               GameLoopService& gameLoop, IVibrationService& vibrationService)
    : _abilityConfig(ThrowIfNull(std::move(config))),
      _dataService(dataService),
      _vibrationService(vibrationService),
      _abilityCounter(0, 0, static_cast<float>(_abilityConfig->CountMax())),
      _timer(0, 0, _abilityConfig->TimerMax()),
      _gameStopped(gameLoop.OnGameStop.Add(this, &AbilityService::OnGameFinished)) {}

bool AbilityService::IsAvailable() const {
  // A negative level index counts as 0, so under the default minimum of 0 it is available.
  const int64_t level = std::max<int64_t>(Require(_dataService.Levels()).Current(), 0);
  return level >= _abilityConfig->MinAvailableLevelIndex();
}

void AbilityService::IncrementAbility() {
  _abilityCounter.Increment(1);
  _dataService.IncrementAbility();
  Require(_dataService.CurrentLevel()).IncrementNearMissCount();
  _vibrationService.Vibrate(kNearMissVibrationMs);
  OnAbilityIncremented.Raise();
  TryToStartAbility();
}

void AbilityService::TryToStartAbility() {
  if (_abilityCounter.IsMaximized()) ForceToStartAbility();
}

void AbilityService::ForceToStartAbility() {
  OnAbilityBegin();
  // Filled before StartHandler, which leaves a running countdown alone: one that has not been
  // cancelled simply goes on from the full time.
  _timer.Maximize();
  StartHandler();
  _dataService.ResetAbility();
}

void AbilityService::ForceToStopAbility() {
  _tokenSource.Cancel();
  OnAbilityEnd();
}

void AbilityService::OnAbilityBegin() {
  _isShielded = true;
  AbilityBegin.Raise();
}

void AbilityService::OnAbilityEnd() {
  _isShielded = false;
  _abilityCounter.Reset();
  AbilityEnd.Raise();
}

void AbilityService::StartHandler() {
  if (_countdown.IsRunning()) return;
  // Each countdown gets a new source, so that an earlier stop does not end it at its first test.
  _tokenSource = CancellationSource();
  _countdown.Run(Progress(_tokenSource.Token()));
}

// Rounding leaves a remainder, so 7 s in steps of 0.1 s take 71 steps.
Task<> AbilityService::Progress(CancellationToken token) {
  const float step = _abilityConfig->TimeStep();
  while (_timer.Current() > 0 && !token.IsCancelled()) {
    // Lowered before the event, so with the defaults the first fraction reported is 6.9 / 7, about
    // 0.99, and not 1.
    _timer.SetCurrent(_timer.Current() - step);
    AbilityProcess.Raise(_timer.Percent());
    co_await WaitSeconds(step);
  }
  _abilityCounter.Reset();
  OnAbilityEnd();
}

void AbilityService::OnGameFinished(bool) {
  // OnAbilityEnd empties the counter. Without this test, a run that ends on 2 of 3 near misses
  // would lose the charge it should carry over.
  if (_isShielded) ForceToStopAbility();
}

}  // namespace vantor
