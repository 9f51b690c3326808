/*
 * Builds the whole game out of its content, hands each service the others that it needs, and takes
 * it all down again. `Bindings` does the work through its member initialisers, which run from top
 * to bottom, so a service may only use members declared above it; destruction runs the other way,
 * so users end before what they use. `AppInstaller` owns the `Bindings`, checks first that no
 * other game has left statics behind, and clears the statics at the end. Its accessors hand out
 * references into `Bindings`.
 */
#include "app/app_installer.h"

#include "app/cheat_tools.h"
#include "app/game_service.h"
#include "audio/sound_configs.h"
#include "audio/sound_containers_service.h"
#include "audio/sound_events_provider.h"
#include "audio/sound_nodes_service.h"
#include "audio/sounds_service.h"
#include "audio/table/sounds.h"
#include "devtools/meters/development_info.h"
#include "devtools/meters/fps_meter.h"
#include "devtools/meters/fps_meter_service.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/core/static_slot.h"
#include "engine/core/text.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/game_informer_service.h"
#include "foundations/localization/localization.h"
#include "foundations/localization/localization_service.h"
#include "foundations/statics/coroutines.h"
#include "foundations/statics/events_container_service.h"
#include "foundations/types/cheat_config.h"
#include "foundations/update_service.h"
#include "integrations/ads/ads_configs.h"
#include "integrations/ads/ads_service.h"
#include "integrations/analytics/analytics_sender.h"
#include "integrations/integrations.h"
#include "road/camera/camera_config.h"
#include "road/camera/gameplay_camera_service.h"
#include "road/effects/effects.h"
#include "road/input/input_service.h"
#include "road/level/configs_service.h"
#include "road/level/levels_service.h"
#include "road/player/announcement_service.h"
#include "road/player/player_service.h"
#include "road/pools/vantor_pool_service.h"
#include "road/pursuit/chasing_service.h"
#include "road/railroad/railroad_barriers_config.h"
#include "road/spawners/spawner_config.h"
#include "road/vehicles/configs/vantor_models_config.h"
#include "road/vehicles/configs/vehicle_explosion_config.h"
#include "road/vehicles/configs/vehicles_config.h"
#include "road/vehicles/configs/vehicles_configs_provider.h"
#include "road/vehicles/traffic_service.h"
#include "screens/garage/preview/object_rotation_by_input.h"
#include "screens/garage/preview/unit_preview.h"
#include "screens/rate_us/rate_us_service.h"
#include "screens/windows_service.h"
#include "sdk/stand_ins/stand_ins.h"
#include "services/ability/ability_service.h"
#include "services/game_loop_service.h"
#include "services/references_service.h"
#include "services/saves/data_config.h"
#include "services/saves/data_service.h"
#include "services/saves/files_service.h"
#include "services/upgradable_items_service.h"
#include "services/vibration_service.h"
#include "services/warnings/warning_config.h"
#include "services/warnings/warning_service.h"
#include "ui/colors/color_scheme_config.h"
#include "ui/tweens/tween_api.h"
#include "ui/windows/ui_main.h"
#include "ui/windows/windows_config.h"

namespace vantor {

namespace {

// Stops the start with the path in the message, so that missing content shows up here and not as a
// null pointer in some service later. `Pointer` may be any type that tests false when it is empty.
template <class Pointer>
Pointer Found(Pointer resource, std::string_view path) {
  if (!resource) throw ContentError("The game's content lacks " + std::string(path));
  return resource;
}

// The type alone determines the path, so two calls for one type, as with `VehiclesConfig` below,
// ask for the same path.
template <class T>
std::shared_ptr<T> Config() {
  const std::string path = StaticConfig::Path<T>();
  return Found(Content::Load<T>(path), path);
}

ReferencesContainerVantor& Definitions() {
  constexpr auto& kPath = ReferencesContainerVantor::kPath;
  return *Found(Content::LoadTemplate<ReferencesContainerVantor>(kPath), kPath);
}

Ref<Node> SpawnScene() {
  constexpr char kPath[] = "Scene/Game";
  return Instantiate(Found(Content::LoadTemplate(kPath), kPath));
}

}  // namespace

// The order of the members is the order of creation, and with it the order in which services hear
// of the same event.
struct AppInstaller::Bindings {
  // Inactive nodes are searched too, so a component on a hidden window is found. A missing one
  // throws, which ends the construction of `Bindings` and destroys the members already made, in
  // reverse order.
  template <class T>
  Ref<T> InScene() const {
    return ThrowIfNull(scene->GetComponentInChildren<T>(Search::IncludeInactive));
  }

  // Must stay the first member: `InScene` searches this node, and the initialisers below call it
  // from the next line on.
  Ref<Node> scene = SpawnScene();
  UpdateService& update = *InScene<UpdateService>();

  // The windows only point at these, and a config that nobody holds is unloaded with the level.
  std::shared_ptr<ColorSchemeConfig> colorScheme = Config<ColorSchemeConfig>();
  // Held here because `windows` gets only the raw pointer from `get()`. Declared above it, the
  // configs also outlive it.
  std::shared_ptr<AdsBaseConfig> adsConfig = Config<AdsBaseConfig>();
  std::shared_ptr<CheatConfig> cheatConfig = Config<CheatConfig>();

  // Near the top because the integrations, the pool, the player, the levels and others below keep
  // being given it.
  GameLoopService gameLoop;
  TweenAPI tweenAPI;
  GameInformerService informer;

  // These three form a chain: the files need the references, and the data needs both. Most of what
  // follows takes `data`, so it must come before all of that.
  ReferencesService references{Definitions()};
  FilesService files{Config<FilesConfig>(), references};
  DataService data{files, Config<DataConfig>(), references};

  InputService input{data, update};
  EventsContainerService events;
  VibrationService vibration{data};
  GameplayCameraService camera{update, InScene<GameplayCamera>(), Config<CameraConfig>()};
  RateUsService rateUs{data, Config<RateUsConfig>()};

  LocalizationService localization{InScene<Localization>(), Config<LocalizationConfig>()};
  WarningService warnings{Config<WarningConfig>(), localization};
  // The handler reaches `warnings` through `this`, so the subscription stands below both `files`
  // and `warnings` and is destroyed before either. For the same reason a `Bindings` must stay
  // where it was built; the owner keeps it behind a pointer.
  Subscription saveFailed = files.OnSaveFailed.Add([this] {
    Log::Warning("The player is told that progress cannot be saved");
    warnings.ShowSaveFailedWarning();
  });
  // The namespace is spelled out because `AppInstaller` has methods called `StandIns` and
  // `Integrations`, which hide the types of the same name inside this nested struct.
  vantor::StandIns standIns;
  // Built on the SDK that `standIns` hands out, so `standIns` has to come first.
  vantor::Integrations integrations{standIns.Sdk(), data, gameLoop, warnings};

  // The next three services build on this one in turn: the nodes take the sounds, the containers
  // take the nodes, and the events take the containers.
  SoundsService sounds{InScene<Sounds>(), Config<UIClipsConfig>(), data};
  SoundNodesService soundNodes{sounds, InScene<Coroutines>()};
  SoundContainersService soundContainers{soundNodes};
  SoundEventsProvider soundEvents{data, InScene<Coroutines>(), soundContainers};

  AnnouncementService announcement{Config<AnnouncementConfig>()};
  VantorPoolService pool{gameLoop};
  ChasingService chasing{data, gameLoop};
  AbilityService ability{Config<AbilityConfig>(), data, gameLoop, vibration};
  // Named fields must follow the order in which the parameter struct declares them, or this does
  // not compile. The same holds for the levels and windows below.
  PlayerService player{{.config = Config<VehiclesConfig>(),
                        .explosionConfig = Config<VehicleExplosionConfig>(),
                        .vehiclesConfigs = Config<VehiclesConfigsProvider>(),
                        .data = data,
                        .gameLoop = gameLoop,
                        .ability = ability,
                        .announcement = announcement,
                        .pool = pool,
                        .effects = *InScene<Effects>(),
                        .soundContainers = soundContainers,
                        .camera = camera,
                        .input = input,
                        .preview = *InScene<UnitPreview>(),
                        .update = update,
                        .vibration = vibration}};
  // Stands between the two services that it links: it takes the player, and the levels take it.
  TrafficService traffic{player};
  // Takes nearly all the road services, so it comes after them. The light is found by the node
  // name "Sun", so renaming that node in the scene breaks the start.
  LevelsService levels{{.gameLoop = gameLoop,
                        .data = data,
                        .pool = pool,
                        .player = player,
                        .traffic = traffic,
                        .chasing = chasing,
                        .effects = *InScene<Effects>(),
                        .vibration = vibration,
                        .sounds = sounds,
                        .soundContainers = soundContainers,
                        .ui = *InScene<UIMain>(),
                        .update = update,
                        .configs = *InScene<ConfigsService>(),
                        .vehiclesConfig = Config<VehiclesConfig>(),
                        .modelsConfig = Config<VantorModelsConfig>(),
                        .spawnerConfig = Config<SpawnerConfig>(),
                        .explosionConfig = Config<VehicleExplosionConfig>(),
                        .barriersConfig = Config<RailroadBarriersConfig>()},
                       camera,
                       scene->FindDescendant("Sun")->GetComponent<Light>(),
                       integrations.Sender(),
                       ability};
  UpgradableItemsService upgradableItems{data};
  FpsMeterService fpsMeter{InScene<FpsMeter>(), update};

  // The shared block holds plain pointers to services above, which own nothing and stay good only
  // because the windows are destroyed first. `windowsService` is passed as null, since the object
  // it would name is the one being built here. A new service for the windows must be declared
  // above this line.
  WindowsService windows{{.shared = {.dataService = &data,
                                     .analyticsSender = &integrations.Sender(),
                                     .announcementService = &announcement,
                                     .levelsService = &levels,
                                     .colorScheme = colorScheme.get(),
                                     .soundsService = &sounds,
                                     .warningService = &warnings,
                                     .vibrationService = &vibration,
                                     .playerService = &player,
                                     .upgradableItemsService = &upgradableItems,
                                     .preview = InScene<UnitPreview>(),
                                     .uiMain = InScene<UIMain>(),
                                     .gameplayCameraService = &camera,
                                     .soundContainersService = &soundContainers,
                                     .soundNodesService = &soundNodes,
                                     .windowsService = nullptr,
                                     .adsBaseConfig = adsConfig.get(),
                                     .cheatConfig = cheatConfig.get(),
                                     .abilityService = &ability,
                                     .gameInformerService = &informer,
                                     .referencesService = &references,
                                     .gameService = &gameLoop},
                          .config = Config<WindowsConfig>(),
                          .previewRotation = InScene<ObjectRotationByInput>(),
                          .developmentInfo = InScene<DevelopmentInfo>(),
                          .ads = &integrations.Ads(),
                          .tweenAPI = &tweenAPI,
                          .rateUs = &rateUs,
                          .input = input,
                          .fpsMeter = fpsMeter,
                          .inGameAds = integrations.Sdk().inGameAds}};
  // Takes the windows, the player and the integrations, so it is created once all of those stand.
  GameService game{data, windows, player, integrations};
  // Declared last and so destroyed first, while the services given to it still exist.
  std::unique_ptr<CheatTools> cheats =
      CheatTools::CreateIfSupported(scene, events, data, ability, windows, integrations);
};

AppInstaller::AppInstaller() {
  // Has to run before the services are made, since statics filled by this very game would
  // otherwise look like those of another.
  RequireNoOtherGame();
  _bindings = std::make_unique<Bindings>();
  // Done once every member exists. The pointer leads into `Bindings` and is good only as long as
  // that lives.
  _bindings->InScene<Sounds>()->Construct(&_bindings->data);
}

// The services first, since they may still read the statics as they end.
AppInstaller::~AppInstaller() {
  // Reset by hand, because a member is otherwise destroyed only after the destructor's body, which
  // would be after the statics are cleared.
  _bindings.reset();
  StaticState::ClearAll();
}

void AppInstaller::RequireNoOtherGame() {
  // The names of the filled statics go into the message, which tells what was left behind. An
  // empty list means that a new game may start.
  const std::vector<std::string> filled = StaticState::Filled();
  if (filled.empty()) return;
  throw InvalidOperationError("Another game is still running, or has left behind: " +
                              Join(filled, ", "));
}

bool AppInstaller::FinishSaving() const {
  // The save is requested first, so that the wait below covers it as well. The result is that of
  // the writes, and the caller must look at it to learn of a failure.
  _bindings->files.SaveImmediate();
  return _bindings->files.FinishWrites();
}

// Like the accessors below, this gives a changeable reference from a const method, as const does
// not reach through the owning pointer. The reference dies with the `AppInstaller`.
DataService& AppInstaller::Data() const { return _bindings->data; }

GameLoopService& AppInstaller::GameLoop() const { return _bindings->gameLoop; }

// The return type stands before the qualified name, so it is still looked up in the namespace and
// means the type, not this method.
StandIns& AppInstaller::StandIns() const { return _bindings->standIns; }

Integrations& AppInstaller::Integrations() const { return _bindings->integrations; }

WarningService& AppInstaller::Warnings() const { return _bindings->warnings; }

PlayerService& AppInstaller::Player() const { return _bindings->player; }

LevelsService& AppInstaller::Levels() const { return _bindings->levels; }

WindowsService& AppInstaller::Windows() const { return _bindings->windows; }

}  // namespace vantor
