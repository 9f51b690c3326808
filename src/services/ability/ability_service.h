#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "foundations/clamper.h"
#include "services/ability/ability_config.h"

namespace vantor {

class DataService;
class GameLoopService;
class IVibrationService;

// Near misses charge a shield under which the player cannot crash. An unfinished charge carries
// over to the next run.
class AbilityService : public Object {
 public:
  AbilityService(std::shared_ptr<AbilityConfig> config, DataService& dataService,
                 GameLoopService& gameLoop, IVibrationService& vibrationService);

  Event<> AbilityBegin;
  // Raised twice when the shield is stopped early: at once, and again within one step.
  Event<> AbilityEnd;
  // At each step of the countdown, the fraction that is left; the last is just below 0.
  Event<float> AbilityProcess;
  Event<> OnAbilityIncremented;

  // Whether near misses count on this level.
  bool IsAvailable() const;
  bool IsShielded() const { return _isShielded; }
  // The charge, and the shield's seconds left.
  Clamper& AbilityCounter() { return _abilityCounter; }
  Clamper& Timer() { return _timer; }

  // Counts one near miss.
  void IncrementAbility();
  void TryToStartAbility();
  void ForceToStartAbility();
  void ForceToStopAbility();

  // Switch the shield without touching the countdown.
  void OnAbilityBegin();
  void OnAbilityEnd();

 private:
  void StartHandler();
  Task<> Progress(CancellationToken token);
  void OnGameFinished(bool isVictory);

  std::shared_ptr<AbilityConfig> _abilityConfig;
  DataService& _dataService;
  IVibrationService& _vibrationService;
  Clamper _abilityCounter;
  Clamper _timer;
  bool _isShielded = false;
  CancellationSource _tokenSource;

  Subscription _gameStopped;
  TaskScope _countdown;
};

}  // namespace vantor
