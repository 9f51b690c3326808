#pragma once

#include <cstdint>
#include <memory>

#include "data/requirements/requirement_time_resource.h"
#include "foundations/static_config.h"

namespace vantor {

class DataService;

// When the player may be asked for a rating.
struct RateUsConfig : StaticConfig {
  void Describe(Fields& fields) override;

  // On level indices that are multiples of this; never when it is not above 0.
  int32_t RepeatLevelsCount = 5;
  int32_t MinAvailableLevelIndex = 20;
  // The least time between two prompts.
  RequirementTimeResource RefRateUsTime;
};

class IRateUsService {
 public:
  virtual ~IRateUsService() = default;

  // Whether the player is past the first level that may show the prompt.
  virtual bool WasAlreadyFirstShown() const = 0;
  virtual bool CanShow() const = 0;
  virtual void RefreshTimer() = 0;
  virtual void SetLastRateUsLevelIndex(int64_t levelIndex) = 0;
};

// Allows the prompt once on every few levels, until the player has rated the game.
class RateUsService : public Object, public IRateUsService {
 public:
  RateUsService(DataService& dataService, std::shared_ptr<RateUsConfig> config);

  bool WasAlreadyFirstShown() const override;
  bool CanShow() const override;
  void RefreshTimer() override { _config->RefRateUsTime.Update(); }
  void SetLastRateUsLevelIndex(int64_t levelIndex) override;

 private:
  int64_t LevelIndex() const;
  bool IsLevelIndexValid() const;

  DataService& _dataService;
  std::shared_ptr<RateUsConfig> _config;
};

}  // namespace vantor
