/*
 * Builds a presenter for each thing that a level lists, handing it the view and the services it
 * needs, and keeps them all in one list until Dispose. Configure goes through the level's lists
 * one kind at a time, and Add stores each presenter with a function that knows its concrete type.
 * The services and configs are held for the life of the configurator, so one instance serves level
 * after level.
 */
#include "road/level/level_presenters_configurator.h"

#include "audio/sounds_service.h"
#include "data/cars/data_unit_vantor.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/resources_loader_service.h"
#include "integrations/ads/surfaces/adinmo_banner.h"
#include "integrations/ads/surfaces/adinmo_banner_presenter.h"
#include "road/effects/effects.h"
#include "road/level/configs_service.h"
#include "road/level/level_vantor.h"
#include "road/obstacles/obstacle_with_chasing.h"
#include "road/pursuit/chaser.h"
#include "road/pursuit/chaser_presenter.h"
#include "road/railroad/railroad_barriers_config.h"
#include "road/railroad/railroad_barriers_presenter.h"
#include "road/rewards/reward_presenter.h"
#include "road/spawners/spawner_config.h"
#include "road/spawners/spawner_vantor_presenter.h"
#include "road/spawners/train_spawner.h"
#include "road/vehicles/configs/vantor_models_config.h"
#include "road/vehicles/configs/vehicle_explosion_config.h"
#include "road/vehicles/configs/vehicles_config.h"
#include "road/vehicles/configs/vehicles_configs_provider.h"
#include "services/saves/data_service.h"

namespace vantor {

namespace {

// Follows the chaser's model path to the car's data, and from there to the template to load; a
// missing link on the way is an error.
Ref<Node> LoadModel(const DataService& data, const Chaser& chaser) {
  const auto car = data.GetData<DataUnitVantor>(chaser.ModelRefPath());
  return ResourcesLoaderService::Load<Node>(Require(Require(car).Reference()).TemplatePath());
}

}  // namespace

LevelPresentersConfigurator::LevelPresentersConfigurator(LevelServices services)
    : _services(std::move(services)) {
  // The references cannot be empty but the shared pointers can, so a missing config is reported
  // here and not halfway through a level. The member is checked because the parameter has been
  // moved from.
  ThrowIfNull(_services.vehiclesConfig);
  ThrowIfNull(_services.modelsConfig);
  ThrowIfNull(_services.spawnerConfig);
  ThrowIfNull(_services.explosionConfig);
  ThrowIfNull(_services.barriersConfig);
}

template <class Presenter, class... Args>
void LevelPresentersConfigurator::Add(Args&&... arguments) {
  // The lambda captures nothing, so it converts to a plain function pointer and lets presenters of
  // different types share the list. If a constructor throws, no entry is added.
  _presenters.push_back({std::make_unique<Presenter>(std::forward<Args>(arguments)...),
                         [](Object& presenter) { static_cast<Presenter&>(presenter).Dispose(); }});
}

void LevelPresentersConfigurator::Configure(const LevelVantor& level,
                                            const std::shared_ptr<LevelConfig>& levelConfig) {
  GameLoopService& gameLoop = _services.gameLoop;
  // Moving one of these loops changes the order in which presenters hear of events and are
  // disposed.
  for (const auto& view : level.TrainSpawners()) Add<TrainSpawnerPresenter>(view, _services);
  for (const auto& view : level.Spawners()) Add<SpawnerVantorPresenter>(view, _services);
  for (const auto& view : level.Rewards()) {
    Add<RewardPresenter>(view, _services.vibration, _services.data, _services.effects,
                         _services.soundContainers);
  }
  for (const auto& view : level.Chasers()) {
    // The model is loaded as an argument, before the presenter exists, so a failed load leaves no
    // presenter for this chaser.
    Add<ChaserPresenter>(
        view, LoadModel(_services.data, *view), _services,
        Require(_services.configs.VehiclesConfigsProvider()).ChaserMovementConfig(), levelConfig);
  }
  for (const auto& view : level.RestorableObstacles()) Add<LevelObstaclePresenter>(gameLoop, view);
  for (const auto& view : level.ObstaclesWithChasing()) {
    Add<ObstacleWithChasingPresenter>(gameLoop, view);
  }
  for (const auto& view : level.Barriers()) {
    Add<RailroadBarriersPresenter>(view, _services.barriersConfig, gameLoop, _services.sounds);
  }
  for (const auto& view : level.AdinmoBanners()) Add<AdinmoBannerPresenter>(view);
}

void LevelPresentersConfigurator::Dispose() {
  // The member is emptied before the first presenter is disposed, so a repeated call finds nothing
  // to do. The presenters themselves are destroyed only after the loop, when each has been
  // disposed.
  for (const Entry& entry : std::exchange(_presenters, {})) entry.dispose(*entry.presenter);
}

}  // namespace vantor
