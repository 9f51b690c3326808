/*
 * Decides whether the player may be asked for a rating, from the saved rated flag, the level index
 * and a timer. CanShow calls neither SetLastRateUsLevelIndex nor RefreshTimer, so its caller has
 * to do both after a prompt.
 */
#include "screens/rate_us/rate_us_service.h"

#include "data/levels/data_levels.h"
#include "data/values/data_bool.h"
#include "data/values/data_long.h"
#include "engine/content/content.h"
#include "foundations/extensions/service_extensions.h"
#include "services/saves/data_service.h"

namespace vantor {

VANTOR_CONTENT_TYPE(RateUsConfig);

void RateUsConfig::Describe(Fields& fields) {
  fields("RepeatLevelsCount", RepeatLevelsCount);
  fields("MinAvailableLevelIndex", MinAvailableLevelIndex);
  fields("RefRateUsTime", RefRateUsTime);
}

RateUsService::RateUsService(DataService& dataService, std::shared_ptr<RateUsConfig> config)
    : _dataService(dataService), _config(ThrowIfNull(std::move(config))) {}

bool RateUsService::WasAlreadyFirstShown() const {
  // Strictly past the minimum: with 20, index 20 gives false and 21 gives true.
  return _config->MinAvailableLevelIndex < LevelIndex();
}

bool RateUsService::CanShow() const {
  return !Require(_dataService.RateUs()).Value() && IsLevelIndexValid() &&
         _config->RefRateUsTime.TimerCheck();
}

void RateUsService::SetLastRateUsLevelIndex(int64_t levelIndex) {
  Require(_dataService.LastRateUsLevelIndex()).Set(levelIndex);
}

int64_t RateUsService::LevelIndex() const { return Require(_dataService.Levels()).Current(); }

bool RateUsService::IsLevelIndexValid() const {
  const int64_t index = LevelIndex();
  if (index < _config->MinAvailableLevelIndex) return false;
  if (index == Require(_dataService.LastRateUsLevelIndex()).Value()) return false;
  // With a minimum of 20 and a repeat of 5, indices 20, 25 and 30 pass and 21 does not. Testing
  // the count first also keeps the modulo from dividing by zero.
  return _config->RepeatLevelsCount > 0 && index % _config->RepeatLevelsCount == 0;
}

}  // namespace vantor
