/*
 * Writes one word about the police into the current level's record: "calm" or "no_police" when the
 * level changes, and "chase" once a pursuit starts.
 */
#include "road/pursuit/chasing_service.h"

#include "data/levels/data_level.h"
#include "road/level/level_vantor.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"

namespace vantor {

ChasingService::ChasingService(DataService& dataService, GameLoopService& gameLoopService)
    : _dataService(dataService),
      _levelChanged(
          gameLoopService.OnLevelChanged.Add(this, &ChasingService::LevelChangedHandler)) {}

void ChasingService::SetChasingActive(bool isActive) {
  if (isActive) RefreshChasingState("chase");
}

// With no level set, the answer is the same as for a level without pursuers.
std::string ChasingService::GetDefaultChasingState() const {
  return _currentLevel && !_currentLevel->Chasers().empty() ? "calm" : "no_police";
}

void ChasingService::RefreshChasingState(std::string state) {
  Require(_dataService.CurrentLevel()).SetPoliceState(std::move(state));
}

void ChasingService::Dispose() {
  _levelChanged = {};
  _currentLevel = nullptr;
}

// The level must be stored first, because the default state is worked out from it.
void ChasingService::LevelChangedHandler(const Ref<LevelVantor>& level) {
  _currentLevel = level;
  ResetChasingState();
}

}  // namespace vantor
