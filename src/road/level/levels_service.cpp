/*
 * Brings the level that the records point at into the scene, lights it, sets it up and replaces it
 * when the records change. Start-up waits for the saved data, listens for level changes and then
 * passes the current record to the same handler by hand. That handler runs one load task, which
 * unloads the old level, instantiates the new one and ends either in the game loop's ChangeLevel
 * or in a skip to the next record. Game loop events drive the record's timer and counters.
 */
#include "road/level/levels_service.h"

#include "data/cast.h"
#include "data/levels/data_levels.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/scene_helpers.h"
#include "foundations/extensions/service_extensions.h"
#include "integrations/analytics/analytics_sender.h"
#include "road/camera/i_gameplay_camera_service.h"
#include "road/level/configs_service.h"
#include "road/level/level_config.h"
#include "road/level/level_presenters_configurator.h"
#include "road/level/level_vantor.h"
#include "road/pursuit/chasing_service.h"
#include "services/ability/ability_service.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"

namespace vantor {

namespace {

constexpr double kNearMissShare = 0.1;
constexpr std::string_view kBuildingPlaces[] = {"Blocks/block.start/building",
                                                "Blocks/block.final/building"};

// A level's own lighting and its definition's have the same getters.
template <class Lighting>
void ApplyColors(const Lighting& lighting, Camera& camera) {
  Environment& environment = Environment::Current();
  environment.fogColor = lighting.FogColor();
  environment.ambient = {lighting.SkyColor(), lighting.EquatorColor(), lighting.GroundColor()};
  camera.SetBackgroundColor(lighting.FogColor());
}

}  // namespace

LevelsService::LevelsService(LevelServices services, IGameplayCameraService& camera,
                             const Ref<Light>& sun, AnalyticsSender& analytics,
                             AbilityService& ability)
    : _services(std::move(services)),
      _camera(camera),
      _sun(ThrowIfNull(sun)),
      _analytics(analytics),
      _levelPresentersConfigurator(std::make_unique<LevelPresentersConfigurator>(_services)) {
  // The parameter has been moved from by this point, so the body has to read the member.
  GameLoopService& gameLoop = _services.gameLoop;
  _subscriptions += _services.data.OnBonusBought.Add(this, &LevelsService::AddBonus);
  _subscriptions += gameLoop.OnGameStart.Add(this, &LevelsService::GameStartedHandler);
  _subscriptions += gameLoop.OnGameStop.Add(this, &LevelsService::GameStoppedHandler);
  _subscriptions += gameLoop.OnRestarted.Add(this, &LevelsService::GameRestartedHandler);
  _subscriptions += gameLoop.OnRevived.Add(this, &LevelsService::GameRevivedHandler);
  _subscriptions += ability.OnAbilityIncremented.Add(this, &LevelsService::AddNearMissBonus);
  _startUp.Run(Vital(Init()));
}

LevelsService::~LevelsService() = default;

void LevelsService::ForceToChangeLevel(int32_t level) {
  Require(_services.data.Levels()).SetLevel(level);
}

LevelsService::Reward LevelsService::RewardBonus() {
  // A later AddBonus does not alter the object: with 30 collected at the first call and 20 more
  // afterwards it still says 30, until ResetBonus drops it.
  if (!_rewardBonus) _rewardBonus = RewardOf(_additionalBonusMoney);
  return _rewardBonus;
}

LevelsService::Reward LevelsService::RewardBonusNearMissGlobal() {
  if (!_rewardBonusNearMiss) _rewardBonusNearMiss = RewardOf(_additionalBonusNearMiss);
  return _rewardBonusNearMiss;
}

LevelsService::Reward LevelsService::RewardNearMissOnce() {
  // ResetBonus leaves this one alone, so if the first level asked pays 500, a near miss stays
  // worth 50 on a later level that pays 800.
  if (!_rewardNearMissOnce && _reward) {
    _rewardNearMissOnce = RewardOf(kNearMissShare * _reward->Amount());
  }
  return _rewardNearMissOnce;
}

void LevelsService::AddBonus(double amount, PriceBase priceType) {
  if (priceType != PriceBase::Money || !_shouldApplyAdditionalBonuses) return;
  _additionalBonusMoney += amount;
}

void LevelsService::AddNearMissBonus() {
  if (!_shouldApplyAdditionalBonuses) return;
  ReferenceRewardUniversal& reward = Require(RewardNearMissOnce());
  // Sums the rounded amount, so the total agrees with what was paid: a level reward of 333 gives
  // 33 a time, and three near misses make 99.
  _additionalBonusNearMiss += reward.Amount();
  reward.Pay({}, 1, /*validated=*/false);
}

void LevelsService::ResetLevel(bool shouldApplyBonuses) {
  _shouldApplyAdditionalBonuses = shouldApplyBonuses;
  ResetBonus();
}

void LevelsService::ResetBonus() {
  // The cached rewards have to go along with the sums, or the getters would keep handing out the
  // last run's amounts.
  _rewardBonus = nullptr;
  _rewardBonusNearMiss = nullptr;
  _additionalBonusMoney = 0;
  _additionalBonusNearMiss = 0;
}

void LevelsService::CreateBuildings() {
  const auto& buildings = Require(_currentLevelConfig).Buildings;
  if (buildings.empty()) return;

  const Ref<Node> level = &_level->GetNode();
  for (const std::string_view path : kBuildingPlaces) {
    // Each place draws on its own, so both may get the same building. The qualifier is needed
    // because the member Instantiate hides the free function.
    const Ref<Node> building = vantor::Instantiate(ServiceExtensions::RandomElement(buildings));
    const Ref<Node> place = level->Find(path);
    ExtensionsBase::SetParentAndReset(*building, place ? place : level);
  }
}

void LevelsService::SetLevelGraphicSettings(bool changeLevelTextures, const DataLevel& data) {
  if (!changeLevelTextures) return;
  const ReferenceLevel& definition = Require(data.Reference());
  const LevelConfig& config = Require(_currentLevelConfig);
  // A level without a texture of its own leaves the material with the one it already has.
  if (const auto& terrain = definition.TextureTerrain()) {
    Require(config.LevelMaterial).SetMainTexture(terrain);
  }
  if (const auto& road = definition.TextureRoad())
    Require(config.RoadMaterial).SetMainTexture(road);
}

void LevelsService::Dispose() {
  // Loads stop first, so that none can resume and configure a level after the configurator is
  // disposed.
  _startUp.CancelAll();
  _loading.CancelAll();
  _subscriptions.Clear();
  _levelPresentersConfigurator->Dispose();
}

Task<> LevelsService::Init() {
  co_await WaitUntil([this] { return _services.data.LoadingComplete(); });
  co_await NextFrame();

  // First, so that a first level that cannot be played can hand on to the next.
  _subscriptions +=
      _services.data.Levels()->OnLevelChanged.Add(this, &LevelsService::OnLevelChangedHandler);
  OnLevelChangedHandler(CurrentRecord());
}

void LevelsService::OnLevelChangedHandler(DataLevel& record) {
  // A change that arrives during a load replaces that load instead of running beside it.
  _loading.Restart(Vital(LevelChanged(record.Reference())));
}

// Takes the pointer by value, which keeps the definition alive in the coroutine across its waits.
Task<> LevelsService::LevelChanged(std::shared_ptr<ReferenceLevel> definition) {
  UnloadLevel();
  std::string fault;
  try {
    _level = co_await Instantiate(definition);
    if (_level) SetUpLevel(*definition);
  } catch (const std::exception& error) {
    fault = error.what();
  }
  // A null level with no fault means there was no template. A fault may also come out of
  // SetUpLevel, when _level is already in the scene and has to be taken down again.
  if (!_level || !fault.empty()) {
    UnloadLevel();
    _loader.UnloadAll();
    co_return SkipBrokenLevel(*definition, fault);
  }
  // Only now, so that what the two levels share stays loaded.
  _loader.UnloadAll();

  _brokenLevelsInARow = 0;
  _services.data.Levels()->InitializeCurrentLevel();
  _services.gameLoop.ChangeLevel(_level);
}

void LevelsService::SkipBrokenLevel(const ReferenceLevel& definition, std::string_view fault) {
  DataLevels& levels = Require(_services.data.Levels());
  const std::string table = Require(levels.Reference()).AssetPath() + ".json";
  const std::string path = Log::Untrusted(definition.TemplatePath());
  Log::Error(fault.empty()
                 ? Format("{0}: the level {1} names no template at '{2}'", table,
                          Log::Untrusted(definition.Id()), path)
                 : Format("{0}: the level {1} with the template '{2}' cannot be loaded: {3}", table,
                          Log::Untrusted(definition.Id()), path, Log::Untrusted(fault)));

  // Past that many, every level that could still come has failed, and there is nothing to play.
  if (++_brokenLevelsInARow >= std::ssize(levels.Items())) {
    // With three levels in the table, the first two failures in a row move on, and the third makes
    // 3 >= 3 and ends here.
    throw ContentError(table + ": no level can be loaded");
  }
  // Comes last, as the change of record leads back into OnLevelChangedHandler and restarts the
  // very task that is running this.
  levels.SkipLevel();
}

Task<Ref<LevelVantor>> LevelsService::Instantiate(std::shared_ptr<ReferenceLevel> definition) {
  const std::string path = Require(definition).TemplatePath();
  const Ref<LevelVantor> original = co_await ResourcesLoaderService::LoadAsync<LevelVantor>(path);
  if (!original) co_return nullptr;
  co_await NextFrame();

  const Ref<LevelVantor> level = vantor::Instantiate(original);
  // The template would keep the level's meshes loaded after the level has gone.
  Content::UnloadTemplate(path);
  ApplyVisualSettings(*level, *definition);
  co_return level;
}

void LevelsService::ApplyVisualSettings(const LevelVantor& level,
                                        const ReferenceLevel& definition) {
  // Untouched settings have both colours transparent and so count as empty; so does a level that
  // gives fog and ground one identical colour.
  if (level.SettingsAreEmpty()) {
    ApplyColors(definition, *_camera.GameplayCamera());
    _sun->GetNode().SetLocalEulerAngles(definition.SunRotation());
  } else {
    ApplyColors(level.VisualSettings(), *_camera.GameplayCamera());
    _sun->GetNode().SetLocalEulerAngles(Vec3(level.VisualSettings().SunRotation(), 0));
  }
}

void LevelsService::SetUpLevel(const ReferenceLevel& definition) {
  _currentLevelConfig =
      Require(_services.configs.LevelsConfigsProvider()).GetConfig(definition.Id());
  _reward = Require(definition.Reward()).Clone();
  // After _reward is set, because this lets near misses through and they need it.
  ResetLevel(true);
  PrepareStaticBatches(_level->StaticPart() ? *_level->StaticPart() : _level->GetNode());
  _levelPresentersConfigurator->Configure(*_level, _currentLevelConfig);
}

void LevelsService::UnloadLevel() {
  if (!_level) return;
  _currentLevelConfig = nullptr;
  _shouldApplyAdditionalBonuses = false;
  // Presenters go before the nodes that they refer to.
  _levelPresentersConfigurator->Dispose();
  Destroy(&std::exchange(_level, nullptr)->GetNode());
}

DataLevel& LevelsService::CurrentRecord() const { return Require(_services.data.CurrentLevel()); }

void LevelsService::GameStartedHandler() {
  CurrentRecord().StartTimer();
  CurrentRecord().IncrementAttemptsCount();
  _services.data.IncrementBattles();
  _analytics.SendStart();
}

void LevelsService::GameStoppedHandler(bool isSuccess) {
  CurrentRecord().StopTimer();
  // A loss is not reported here because the run can still be revived; GameRestartedHandler sends
  // the defeat.
  if (isSuccess) _analytics.SendFinish(ResultType::Victory);
}

void LevelsService::GameRestartedHandler() {
  // Sent before the statistics are cleared, so the record still describes the lost run at that
  // moment.
  _analytics.SendFinish(ResultType::Defeat);
  CurrentRecord().ResetLevelStatistics();
  _services.chasing.ResetChasingState();
}

void LevelsService::GameRevivedHandler() {
  // The stop before the revive halted the timer. The attempt count stays, since a revive goes on
  // with the same attempt.
  CurrentRecord().StartTimer();
  CurrentRecord().IncrementRevivesCount();
  _services.chasing.ResetChasingState();
}

LevelsService::Reward LevelsService::RewardOf(double amount) const {
  if (!_reward) return nullptr;
  // Cloning keeps the kind of the level's reward and swaps only the amount. A reward that is not a
  // ReferenceRewardUniversal throws here.
  const Reward reward = CastOrThrow<ReferenceRewardUniversal>(_reward->Clone());
  reward->SetAmount(RoundEven(amount));
  return reward;
}

}  // namespace vantor
