/*
 * Builds the game's road services around a test and feeds them levels and traffic made in code.
 * Services owns the real services and plays the camera, effects, preview and vibration itself,
 * noting calls in the fixture's record. LoadLevel hangs a way under a new level, hands it to the
 * game loop and waits for the car. The Send methods then put other vehicles on ways of their own,
 * taken from the pool or newly built. The run methods advance the engine until the car or the
 * record shows what the test waits for.
 */
#include "support/road/vehicle_rig.h"

#include <fmt/format.h>

#include "audio/sound_configs.h"
#include "audio/sound_containers_service.h"
#include "audio/sound_nodes_service.h"
#include "audio/sounds_service.h"
#include "audio/table/sounds.h"
#include "data/cars/data_unit_vantor.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/content/content.h"
#include "foundations/statics/coroutines.h"
#include "foundations/update_service.h"
#include "road/camera/i_gameplay_camera_service.h"
#include "road/effects/i_effects.h"
#include "road/input/input_service.h"
#include "road/level/level_vantor.h"
#include "road/player/announcement_service.h"
#include "road/player/i_unit_preview.h"
#include "road/pools/vantor_pool_service.h"
#include "road/vehicles/configs/vehicle_explosion_config.h"
#include "road/vehicles/configs/vehicles_config.h"
#include "road/vehicles/configs/vehicles_configs_provider.h"
#include "road/vehicles/movers/vehicle_mover_vantor.h"
#include "road/vehicles/traffic_service.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/ways/way.h"
#include "services/ability/ability_service.h"
#include "services/saves/data_service.h"
#include "services/vibration_service.h"
#include "support/services/data_harness.h"

namespace vantor {

namespace {

template <class T>
std::shared_ptr<T> Config() {
  return Content::Load<T>(StaticConfig::Path<T>());
}

std::string Json(Vec3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }

}  // namespace

std::vector<Vec3> Line(Vec3 from, Vec3 to) {
  // The spacing adapts so that both ends are included: a distance of 12 gives 2 parts, so 3 points
  // that are 6 apart.
  const int count = RoundToInt(glm::distance(from, to) / 5);
  std::vector<Vec3> points;
  for (int i = 0; i <= count; ++i) points.push_back(Lerp(from, to, static_cast<float>(i) / count));
  return points;
}

// The order of the members matters: each is built from ones above it and destroyed before them.
// The subscriptions come last, so they end while the services they listen to still exist.
struct VehicleRig::Services : IGameplayCameraService, IEffects, IUnitPreview, IVibrationService {
  Services(EngineHarness& engine, Record& record) : record(record), saves(engine) {
    subscriptions += gameLoop.OnGameStop.Add([&](bool isWon) { record.stops.push_back(isWon); });
    subscriptions += announcement.OnShowRequested.Add(
        [&](const std::string& text, Vec3) { record.announcements.push_back(text); });
  }

  Ref<Camera> GameplayCamera() const override { return nullptr; }
  void SetTarget(const Ref<Node>&) override {}
  void FollowTargetForce() override { ++record.cameraSnaps; }
  void ZoomIn(bool) override {}
  void ZoomOut(bool) override {}
  void Set(const std::shared_ptr<DataUnitVantor>& car) override { record.previewed.push_back(car); }
  void Vibrate(int32_t milliseconds) override { record.vibrations.push_back(milliseconds); }

  Ref<Node> Play(int32_t, Vec3, Quat) override {
    // A bare node stands in for any effect, and the record keeps it for the test to look at.
    return record.effects.emplace_back(Node::Create("Effect"));
  }

  Record& record;
  DataHarness saves;
  UpdateService& update = *Node::Create("Update")->AddComponent<UpdateService>();
  DataService& data = saves.Data();
  InputService input{data, update};
  GameLoopService& gameLoop = saves.GameLoop();
  SoundsService sounds{Instantiate(Content::LoadTemplate<Sounds>("Scene/Sounds")),
                       Config<UIClipsConfig>(), data};
  SoundNodesService soundNodes{sounds, Node::Create("Routines")->AddComponent<Coroutines>()};
  SoundContainersService soundContainers{soundNodes};
  AbilityService ability{Config<AbilityConfig>(), data, gameLoop, *this};
  AnnouncementService announcement{Config<AnnouncementConfig>()};
  VantorPoolService pool{gameLoop};
  // This object is passed several times, once for each role that it plays.
  PlayerService player{{Config<VehiclesConfig>(), Config<VehicleExplosionConfig>(),
                        Config<VehiclesConfigsProvider>(), data, gameLoop, ability, announcement,
                        pool, *this, soundContainers, *this, input, *this, update, *this}};
  TrafficService traffic{player};
  Subscriptions subscriptions;
};

// The harness and the record are declared before the services, which keep a reference to the
// record.
VehicleRig::VehicleRig(const HarnessOptions& options)
    : _harness(options), _services(std::make_unique<Services>(_harness, _record)) {
  // A box 6 high with its middle at -3 has its top at y = 0, the height of the ways.
  _ground = _harness.Spawn(R"({"name": "Ground", "position": [0, -3, 100],
                               "components": {"BoxCollider": {"size": [400, 6, 500]}}})");
}

// Runs before the members are destroyed, so it covers the log up to the end of the test.
VehicleRig::~VehicleRig() { EXPECT_THAT(_harness.Logged().Errors(), testing::IsEmpty()); }

// Needs at least two points, because a direction is taken between neighbours.
Ref<Way> VehicleRig::MakeWay(const std::vector<Vec3>& points, const WaypointFields& fields) {
  const Ref<Node> way = Node::Create("Way");
  float distance = 0;
  for (int i = 0; i < std::ssize(points); ++i) {
    if (i > 0) distance += glm::distance(points[i - 1], points[i]);
    // Each waypoint faces the next one. The last has none, so it takes the direction of the
    // segment before it.
    const int ahead = std::min<int>(i + 1, points.size() - 1);
    _harness.Spawn(fmt::format(R"({{"position": {}, "components": {{"Waypoint":
                                   {{"direction": {}, "distanceFromStart": {}{}}}}}}})",
                               Json(points[i]), Json(Normalized(points[ahead] - points[ahead - 1])),
                               distance, fields.contains(i) ? ", " + fields.at(i) : ""),
                   way);
  }
  // Added once the waypoints are under the node.
  return way->AddComponent<Way>();
}

void VehicleRig::LoadLevel(const std::vector<Vec3>& points, const WaypointFields& fields) {
  LoadLevel(MakeWay(points, fields));
}

void VehicleRig::LoadLevel(const Ref<Way>& way) {
  // Replaces the level of an earlier call, so a test can load several in turn.
  if (_level) Destroy(&_level->GetNode());
  _level = Node::Create("Level")->AddComponent<LevelVantor>();
  // The level names its way, and the name is read with the level's node as the source, so the way
  // goes under that node first.
  way->GetNode().SetParent(&_level->GetNode());
  const Value json = Dictionary{{"playerWay", way->GetNode().Name()}};
  Fields::Read(Source(json, "level", &_level->GetNode()), *_level);
  GameLoop().ChangeLevel(_level);
  WaitForCar();
}

void VehicleRig::Restart() {
  // Uses the same level again, so LoadLevel has to come first.
  Service().Restart(_level);
  WaitForCar();
}

void VehicleRig::Revive() {
  // Does both halves of a revival in a row, without running frames between them or waiting for the
  // car.
  Service().Revive();
  Service().AfterRevive();
}

Vehicle VehicleRig::SendCar(const std::vector<Vec3>& points, float speed) {
  return Send(MakeWay(points), speed, false, "Vehicles/Traffic/sedan");
}

Vehicle VehicleRig::SendTrain(const std::vector<Vec3>& points, float speed) {
  return Send(MakeWay(points), speed, true, "Vehicles/Trains/express");
}

// Prefers a vehicle from the pool, which keeps the model it already has. The model given here
// applies only to a newly built one.
Vehicle VehicleRig::Send(const Ref<Way>& way, float speed, bool isTrain, std::string_view model) {
  // Held by pointer, so a spawner keeps its address when the list grows; vehicles refer to it by
  // that address.
  TestSpawner& spawner = *_spawners.emplace_back(std::make_unique<TestSpawner>(way, speed));
  // Both callbacks are set before the vehicle gets the spawner, since calling an empty one would
  // throw.
  spawner.onEndWay = [this](const Vehicle& done) { Pool().EnqueueVehicle(done->IsTrain(), done); };
  spawner.onCrash = [this](const Vehicle& wreck) { Pool().AddCrashed(wreck); };

  Vehicle vehicle;
  if (!Pool().TryDequeueVehicle(isTrain, vehicle)) {
    vehicle = _vehicles.emplace_back(std::make_shared<VehicleVantorPresenter>(
        GameLoop(), PlayerData(), nullptr, Service(),
        Instantiate(Config<VehiclesConfig>()->GetLogicTemplate(isTrain)),
        Config<VehicleExplosionConfig>(), *_services, false, isTrain));
    vehicle->Construct(
        std::make_unique<VehicleMover_Vantor>(*vehicle, PlayerData(), &spawner, _services->traffic),
        nullptr, _services->update);
    vehicle->ChangeModel(Instantiate(Content::LoadTemplate(model)), isTrain);
  }
  // A pooled vehicle still has the spawner of its last trip. For a new one this repeats what its
  // mover was given.
  vehicle->ChangeSpawner(&spawner);
  // Comes last, so the vehicle becomes active only with its spawner in place.
  vehicle->GetNode().SetActive(true);
  return vehicle;
}

void VehicleRig::StartAndHold() {
  GameLoop().GameStart();
  Hold();
}

bool VehicleRig::RunUntilZ(float z) {
  // False when the car has not got there within the limit of 30.
  return _harness.RunUntil([&] { return Position().z >= z; }, 30);
}

bool VehicleRig::RunUntilStop() {
  // Only a stop after this point counts, whether won or lost.
  const size_t before = _record.stops.size();
  return _harness.RunUntil([&] { return _record.stops.size() > before; }, 60);
}

bool VehicleRig::IsSounding(std::string_view clip) const {
  const auto sources = Scene::Root().GetComponentsInChildren<AudioSource>();
  return std::ranges::any_of(sources, [clip](const Ref<AudioSource>& source) {
    // Compares the end of the path, so a test can give just the file name. The clip is looked at
    // only on sources that play.
    return source->IsPlaying() && source->Clip()->AssetPath().ends_with(clip);
  });
}

// These stand here because Services is only declared in the header.
PlayerService& VehicleRig::Service() { return _services->player; }
GameLoopService& VehicleRig::GameLoop() { return _services->gameLoop; }
DataService& VehicleRig::PlayerData() { return _services->data; }
AbilityService& VehicleRig::Ability() { return _services->ability; }
VantorPoolService& VehicleRig::Pool() { return _services->pool; }

std::shared_ptr<DataUnitVantor> VehicleRig::Car(std::string_view name) {
  return _services->saves.Car(name);
}

void VehicleRig::WaitForCar() {
  // Being ready is not enough, as the car must also be able to move. A timeout fails the test but
  // does not end it.
  EXPECT_TRUE(
      _harness.RunUntil([this] { return Service().IsPlayerReady() && Player().CanMove(); }));
}

}  // namespace vantor
