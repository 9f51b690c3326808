#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace vantor {

class DataService;
class GameLoopService;
class LevelVantor;

// Notes in the level's record, for analytics, whether it has police and whether they gave chase.
class ChasingService : public Object {
 public:
  ChasingService(DataService& dataService, GameLoopService& gameLoopService);

  // The end of a chase is not noted: the run has still seen one.
  void SetChasingActive(bool isActive);
  void ResetChasingState() { RefreshChasingState(GetDefaultChasingState()); }
  std::string GetDefaultChasingState() const;
  void RefreshChasingState(std::string state);

  void Dispose();

 private:
  void LevelChangedHandler(const Ref<LevelVantor>& level);

  Ref<LevelVantor> _currentLevel;
  DataService& _dataService;
  Subscription _levelChanged;
};

}  // namespace vantor
