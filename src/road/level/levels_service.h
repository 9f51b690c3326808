#pragma once

#include <memory>
#include <string_view>

#include "data/loot/price_base.h"
#include "data/rewards/reference_reward_universal.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "foundations/resources_loader_service.h"
#include "road/level/level_services.h"

namespace vantor {

class AbilityService;
class AnalyticsSender;
class DataLevel;
class IGameplayCameraService;
class LevelPresentersConfigurator;
class LevelVantor;
class Light;
class ReferenceLevel;
struct LevelConfig;

// Owns the level in play: loads the one that the player's records point at, keeps its statistics
// and analytics in step with the run, and sums the run's bonus money.
class LevelsService : public Object {
 public:
  using Reward = std::shared_ptr<ReferenceRewardUniversal>;

  LevelsService(LevelServices services, IGameplayCameraService& camera, const Ref<Light>& sun,
                AnalyticsSender& analytics, AbilityService& ability);
  ~LevelsService() override;

  // Empty while none is loaded.
  const Ref<LevelVantor>& Level() const { return _level; }
  void SetLevel(const Ref<LevelVantor>& level) { _level = level; }
  void ForceToChangeLevel(int32_t level);

  // The run's money from the road and from near misses, as it stood when first asked for. It has
  // been paid already, as a pending amount. All three are null before the first level.
  Reward RewardBonus();
  Reward RewardBonusNearMissGlobal();
  // A tenth of the reward of the level on which it was first asked for.
  Reward RewardNearMissOnce();

  void AddBonus(double amount, PriceBase priceType);
  void AddNearMissBonus();
  // With false, nothing is summed and no near miss is paid until the next level.
  void ResetLevel(bool shouldApplyBonuses);
  void ResetBonus();

  // Dress the level as its config says.
  void CreateBuildings();
  void SetLevelGraphicSettings(bool changeLevelTextures, const DataLevel& data);

  void Dispose();

 private:
  Task<> Init();
  void OnLevelChangedHandler(DataLevel& record);
  Task<> LevelChanged(std::shared_ptr<ReferenceLevel> definition);
  // Logs why the level cannot be played, and moves the records on to the next one.
  void SkipBrokenLevel(const ReferenceLevel& definition, std::string_view fault);
  Task<Ref<LevelVantor>> Instantiate(std::shared_ptr<ReferenceLevel> definition);
  void ApplyVisualSettings(const LevelVantor& level, const ReferenceLevel& definition);
  void SetUpLevel(const ReferenceLevel& definition);
  void UnloadLevel();

  DataLevel& CurrentRecord() const;
  void GameStartedHandler();
  void GameStoppedHandler(bool isSuccess);
  void GameRestartedHandler();
  void GameRevivedHandler();

  Reward RewardOf(double amount) const;

  LevelServices _services;
  IGameplayCameraService& _camera;
  Ref<Light> _sun;
  AnalyticsSender& _analytics;
  ResourcesLoaderService _loader;

  Ref<LevelVantor> _level;
  std::shared_ptr<LevelConfig> _currentLevelConfig;
  std::unique_ptr<LevelPresentersConfigurator> _levelPresentersConfigurator;
  int64_t _brokenLevelsInARow = 0;

  bool _shouldApplyAdditionalBonuses = false;
  double _additionalBonusMoney = 0;
  double _additionalBonusNearMiss = 0;
  std::shared_ptr<IPrice> _reward;
  Reward _rewardBonus;
  Reward _rewardBonusNearMiss;
  Reward _rewardNearMissOnce;

  Subscriptions _subscriptions;
  TaskScope _startUp;
  TaskScope _loading;
};

}  // namespace vantor
