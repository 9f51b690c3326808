#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace vantor {

class LevelVantor;

// The event hub of a run. It has no state: whoever causes something calls the operation, and
// whoever cares listens here instead of to the cause.
class GameLoopService : public Object {
 public:
  // A level has been loaded and set up.
  Event<const Ref<LevelVantor>&> OnLevelChanged;
  void ChangeLevel(const Ref<LevelVantor>& level) { OnLevelChanged.Raise(level); }

  // The player starts a failed level over; then their car is back at the start.
  Event<> OnRestarted;
  void Restart() {
    SetLevelProgress(0);
    OnRestarted.Raise();
  }
  Event<> OnAfterRestarted;
  void AfterRestarted() { OnAfterRestarted.Raise(); }

  // The player goes on after a crash; then that has been carried out.
  Event<> OnRevived;
  void Revive() { OnRevived.Raise(); }
  Event<> OnAfterRevived;
  void AfterRevive() { OnAfterRevived.Raise(); }

  // The finger has just gone down.
  Event<> OnPlayerStart;
  void PlayerMovement() { OnPlayerStart.Raise(); }

  // The driven fraction of the player's path.
  Event<float> OnMovementProgressChanged;
  void SetLevelProgress(float progress) { OnMovementProgressChanged.Raise(progress); }

  Event<> OnGameStart;
  void GameStart() { OnGameStart.Raise(); }
  Event<bool> OnGameStop;
  void GameStop(bool isVictory) { OnGameStop.Raise(isVictory); }
};

}  // namespace vantor
