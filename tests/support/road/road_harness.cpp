/*
 * Assembles the road's services by hand around an instantiated world scene and steps the engine
 * until a level can be driven. Bindings holds the whole object graph, and the order in which its
 * members are declared is the order in which they are built, so moving one can leave another using
 * something that does not exist yet. The save data, the game loop and the analytics sender come
 * from the harnesses that RoadHarness builds first. Loading and restarting end in WaitForLevel,
 * and StartAfresh builds on Restart, while UseCar and Revive return without waiting.
 */
#include "support/road/road_harness.h"

#include "audio/sound_configs.h"
#include "audio/sound_containers_service.h"
#include "audio/sound_nodes_service.h"
#include "audio/sounds_service.h"
#include "audio/table/sounds.h"
#include "engine/core/random.h"
#include "engine/render/light.h"
#include "foundations/statics/coroutines.h"
#include "foundations/update_service.h"
#include "road/camera/gameplay_camera_service.h"
#include "road/effects/effects.h"
#include "road/input/input_service.h"
#include "road/level/configs_service.h"
#include "road/player/announcement_service.h"
#include "road/player/i_unit_preview.h"
#include "road/pools/vantor_pool_service.h"
#include "road/pursuit/chasing_service.h"
#include "road/railroad/railroad_barriers_config.h"
#include "road/spawners/spawner_config.h"
#include "road/vehicles/configs/vantor_models_config.h"
#include "road/vehicles/configs/vehicle_explosion_config.h"
#include "road/vehicles/configs/vehicles_config.h"
#include "road/vehicles/traffic_service.h"
#include "road/vehicles/vehicle_vantor.h"
#include "services/vibration_service.h"
#include "ui/windows/ui_main.h"

namespace vantor {

namespace {

// The type alone picks the asset, through its static path, so T must be named at each call.
template <class T>
std::shared_ptr<T> Config() {
  return Content::Load<T>(StaticConfig::Path<T>());
}

// The player service needs a preview among its dependencies even with no garage to show, so this
// one ignores the car it is given.
struct NoGarage : IUnitPreview {
  void Set(const std::shared_ptr<DataUnitVantor>&) override {}
};

}  // namespace

// Members are built from top to bottom and destroyed from bottom to top, so each may use only
// those above it.
struct RoadHarness::Bindings {
  template <class T>
  Ref<T> InWorld() const {
    // The references below dereference the result at once, so the scene must contain a T, and
    // world must already be set.
    return world->GetComponentInChildren<T>();
  }

  // These four are filled in this order from the braces in the harness's constructor; the members
  // after them use their own initialisers.
  DataService& data;
  GameLoopService& gameLoop;
  AnalyticsSender& analytics;
  DriverOptions driverOptions;

  Ref<Node> world = Instantiate(Content::LoadTemplate("Scene/World"));
  Ref<UIMain> ui = Instantiate(Content::LoadTemplate<UIMain>("Scene/UIMain"));
  UpdateService& update = *InWorld<UpdateService>();
  Effects& effects = *InWorld<Effects>();
  ConfigsService& configs = *InWorld<ConfigsService>();
  NoGarage garage = {};

  InputService input{data, update};
  VibrationService vibration{data};
  GameplayCameraService camera{update, InWorld<GameplayCamera>(), Config<CameraConfig>()};
  SoundsService sounds{Instantiate(Content::LoadTemplate<Sounds>("Scene/Sounds")),
                       Config<UIClipsConfig>(), data};
  SoundNodesService soundNodes{sounds, Node::Create("Routines")->AddComponent<Coroutines>()};
  SoundContainersService soundContainers{soundNodes};
  VantorPoolService pool{gameLoop};
  ChasingService chasing{data, gameLoop};
  AbilityService ability{Config<AbilityConfig>(), data, gameLoop, vibration};
  AnnouncementService announcement{Config<AnnouncementConfig>()};
  // What the player works with has to stand above it; traffic, the level services and the levels
  // below are built on the player in turn.
  PlayerService player{{Config<VehiclesConfig>(), Config<VehicleExplosionConfig>(),
                        configs.VehiclesConfigsProvider(), data, gameLoop, ability, announcement,
                        pool, effects, soundContainers, camera, input, garage, update, vibration}};
  TrafficService traffic{player};
  LevelServices services{gameLoop,
                         data,
                         pool,
                         player,
                         traffic,
                         chasing,
                         effects,
                         vibration,
                         sounds,
                         soundContainers,
                         *ui,
                         update,
                         configs,
                         Config<VehiclesConfig>(),
                         Config<VantorModelsConfig>(),
                         Config<SpawnerConfig>(),
                         Config<VehicleExplosionConfig>(),
                         Config<RailroadBarriersConfig>()};
  LevelsService levels{services, camera, InWorld<Light>(), analytics, ability};
  // Stands last because it drives through the player and the levels, and so it is also the first
  // to be destroyed.
  TestDriver driver{player, levels, data, gameLoop, driverOptions};
};

// Data and GameLoop read _saves, and Sender reads _integrations, so both must be declared before
// _bindings. The subscription writes to _stops, which is declared before it and therefore outlives
// it.
RoadHarness::RoadHarness(EngineHarness& engine, const DriverOptions& driver)
    : _engine(engine),
      _saves(engine),
      _integrations(engine, _saves, IntegrationsHarness::Start::Built),
      _bindings(new Bindings{Data(), GameLoop(), _integrations.Sender(), driver}),
      _gameStopped(GameLoop().OnGameStop.Add([this](bool isWon) { _stops.push_back(isWon); })) {
  // This has to wait for the body, since Camera and WaitForLevel go through _bindings. If no level
  // gets ready, the constructor throws.
  Camera().ZoomIn(true);
  WaitForLevel();
}

// Defined here because the unique_ptr can only delete Bindings where that type is complete.
RoadHarness::~RoadHarness() = default;

void RoadHarness::LoadLevel(int number) {
  // Levels are counted from 0 inside, so the player's level 1 is index 0.
  Levels().ForceToChangeLevel(number - 1);
  WaitForLevel();
}

void RoadHarness::WaitForLevel() {
  const auto isReady = [this] {
    // The order matters: Player requires a player to exist, so it is asked only after the level is
    // there and the service reports the player ready.
    return Levels().Level() && Services().player.IsPlayerReady() && Player().CanMove();
  };
  // On failure the first logged error goes into the message, and nothing is added when the log
  // holds none.
  if (_engine.RunUntil(isReady)) return;
  const std::vector<std::string> errors = _engine.Logged().Errors();
  throw InvalidOperationError("No level became ready. " + (errors.empty() ? "" : errors.front()));
}

// The player is restarted on the level that is still current before that level is reset, and the
// wait covers both.
void RoadHarness::Restart() {
  Services().player.Restart(Levels().Level());
  Levels().ResetLevel(false);
  WaitForLevel();
}

// Seeding comes before the restart, so the restart's own draws repeat too. The wait takes one of
// four lengths, 0.5, 1.8, 3.1 or 4.4 seconds: seed 6 leaves 2, which gives 0.5 + 2.6 = 3.1. Seeds
// 2 and 6 wait equally long but still differ in their draws.
void RoadHarness::StartAfresh(uint64_t seed) {
  Random::Global().Seed(seed);
  Restart();
  _engine.RunSeconds(0.5f + 1.3f * static_cast<float>(seed % 4));
  Start();
}

// Selecting comes last, so the player service is handed a car that is already bought and upgraded.
void RoadHarness::UseCar(std::string_view name, int upgrades) {
  const std::shared_ptr<DataUnitVantor> car = _saves.Car(name);
  car->SetBought(true);
  for (int i = 0; i < upgrades; ++i) car->LevelUpAds();
  Services().player.UnitSelected(car);
}

// Both halves of a revival run back to back, with no frame stepped here between them.
void RoadHarness::Revive() {
  Services().player.Revive();
  Services().player.AfterRevive();
}

// Searches from the scene's root, so it needs no harness and finds vehicles wherever they hang.
// Only the player's own is left out.
std::vector<Ref<Node>> RoadHarness::Traffic() {
  std::vector<Ref<Node>> traffic;
  for (const auto& vehicle : Scene::Root().GetComponentsInChildren<VehicleVantor>()) {
    if (!vehicle->IsMe()) traffic.push_back(&vehicle->GetNode());
  }
  return traffic;
}

// Constness stops at the pointer, so the accessors here can be const and still hand out services
// that change.
const LevelServices& RoadHarness::Services() const { return _bindings->services; }

GameplayCameraService& RoadHarness::Camera() const { return _bindings->camera; }

AbilityService& RoadHarness::Ability() const { return _bindings->ability; }

LevelsService& RoadHarness::Levels() const { return _bindings->levels; }

TestDriver& RoadHarness::Driver() const { return _bindings->driver; }

}  // namespace vantor
