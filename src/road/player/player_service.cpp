/*
 * Builds the player's car once a level and the saved data are there, then keeps the car and its
 * add-ons for later levels. A level change either starts the spawn task or moves the existing car
 * to the new start. The car, its mover and its add-ons are made together in CreateCar, and the
 * methods that use them need that to have happened. Moving the car and resetting what depends on
 * its place are separate steps, and the move comes first.
 */
#include "road/player/player_service.h"

#include "data/cars/data_unit_vantor.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/service_extensions.h"
#include "road/camera/i_gameplay_camera_service.h"
#include "road/layers.h"
#include "road/level/level_vantor.h"
#include "road/player/add_ons/ability_presenter.h"
#include "road/player/add_ons/player_engine_sound.h"
#include "road/player/add_ons/player_money.h"
#include "road/player/add_ons/player_revive_shield.h"
#include "road/player/add_ons/player_scores.h"
#include "road/player/add_ons/player_skid_marks.h"
#include "road/player/add_ons/player_sounds.h"
#include "road/player/add_ons/player_vehicle_color_changer.h"
#include "road/player/add_ons/vehicle_model.h"
#include "road/player/i_unit_preview.h"
#include "road/player/model_service.h"
#include "road/pools/vantor_pool_service.h"
#include "road/vehicles/configs/vehicle_explosion_config.h"
#include "road/vehicles/configs/vehicles_config.h"
#include "road/vehicles/configs/vehicles_configs_provider.h"
#include "road/vehicles/movers/vehicle_mover_player.h"
#include "road/vehicles/vehicle_passengers.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "road/ways/waypoint.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"

namespace vantor {

// Everything that follows the car's events, in the order in which it hears them.
struct PlayerService::AddOns {
  AddOns(VehicleVantorPresenter& car, const Dependencies& services)
      : reviveShield(car, services.config->FieldTemplate(), services.gameLoop),
        money(car, services.gameLoop, services.effects),
        passengers(car),
        sounds(car, services.ability, services.data, services.vehiclesConfigs->PlayerSoundConfig()),
        model(car, services.pool, services.config),
        skidMarks(car),
        colorChanger(car),
        scores(car, services.data),
        ability(car, services.ability, services.announcement, services.gameLoop) {}

  // Members are built in the order declared here, whatever the initializer list says, and they
  // subscribe in their constructors. So a new model is hung on the car by VehicleModel before the
  // skid marks and the colour changer look into it. Reordering these lines changes that.
  PlayerReviveShield reviveShield;
  PlayerMoney money;
  PlayerPassengers passengers;
  PlayerSounds sounds;
  VehicleModel model;
  PlayerSkidMarks skidMarks;
  PlayerVehicleColorChanger colorChanger;
  PlayerScores scores;
  AbilityPresenter ability;
};

PlayerService::PlayerService(Dependencies dependencies) : _services(std::move(dependencies)) {
  ThrowIfNull(_services.config);
  ThrowIfNull(_services.explosionConfig);
  ThrowIfNull(_services.vehiclesConfigs.get());
  Waypoint::Construct(&_services.data);
  _subscriptions +=
      _services.gameLoop.OnLevelChanged.Add(this, &PlayerService::LevelChangedHandler);
}

// Defined here because the header only declares AddOns and PlayerEngineSound, and unique_ptr needs
// the full types to delete them.
PlayerService::~PlayerService() = default;

void PlayerService::UnitSelected(const std::shared_ptr<DataUnitVantor>& unit) {
  // The selection is stored first, because ModelChanging reads the current unit back from the data
  // service.
  _services.data.OnSelectUnit(unit);
  _services.preview.Set(unit);
  ModelChanging(unit);
}

void PlayerService::ModelChanging(const std::shared_ptr<DataUnitVantor>& unit) {
  if (!unit) return;
  VehicleVantorPresenter& player = Require(_player);
  // Loaded before the car is touched, so a missing model throws and leaves the car as it was.
  const Ref<Node> model = ModelService::GetModel(*unit);
  // The data must precede the model: the colour changer takes the colour from the data and paints
  // as soon as the model arrives. The data comes from the current unit, while the model and the
  // mover's config come from the unit passed in.
  player.SetPlayerData(_services.data.CurrentUnit());
  player.SetPlayerModel(model);
  _mover->SetVehicleConfig(_services.vehiclesConfigs->GetConfig(unit->ReferenceId()));
  OnModelChanged.Raise(model);
}

void PlayerService::SetVehicleColor(const std::shared_ptr<DataColorVantor>& color) {
  Require(_addOns).colorChanger.SetColor(color);
}

void PlayerService::Revive() {
  _services.gameLoop.Revive();
  // Unlike a restart, a revive keeps the cached distance of the score and doesn't end a speed
  // zone.
  ResetAfterPlacement();
}

void PlayerService::AfterRevive() { _services.gameLoop.AfterRevive(); }

void PlayerService::Restart(const Ref<LevelVantor>& level) {
  // The car is put on the level's way before the game loop restarts; the reset comes last.
  MovePlayerToLevelStart(level);
  _services.gameLoop.Restart();
  ResetForNewRun();
}

void PlayerService::MovePlayerToLevelStart(const Ref<LevelVantor>& level) {
  Require(_player).SetPlayerWay(level->PlayerWay());
}

bool PlayerService::TryIncrementAbility(const Collider& collider) {
  return Require(_addOns).ability.TryIncrementAbility(collider);
}

void PlayerService::PlayHorn(bool isTrainTrigger) {
  if (Require(_player).EngineSpeed() < _services.config->MinSpeedForHornSound()) return;
  Require(_addOns).sounds.PlayHorn(isTrainTrigger);
}

void PlayerService::Dispose() {
  _subscriptions.Clear();
  // Stops a spawn that is still waiting for its data.
  _tasks.CancelAll();
  _playerEngineSound.reset();
  // Without add-ons no car was made, so nothing is left to dispose of.
  if (!_addOns) return;
  _addOns->skidMarks.Dispose();
  _addOns->colorChanger.Dispose();
  _addOns->passengers.Dispose();
}

void PlayerService::LevelChangedHandler(const Ref<LevelVantor>& level) {
  // SpawnPlayer sets _player partway, in CreateCar. A level change during the two frames it waits
  // after that takes the lower path, and the spawn carries on.
  if (!_player) {
    _tasks.Restart(Vital(SpawnPlayer(level)));
    return;
  }
  Require(_addOns).passengers.RandomizePassengers();
  MovePlayerToLevelStart(level);
  ResetForNewRun();
}

Task<> PlayerService::SpawnPlayer(Ref<LevelVantor> level) {
  DataService& data = _services.data;
  // Should the level go meanwhile, the next one starts this task afresh.
  co_await WaitUntil([&] {
    // CreateCar needs the template and ModelChanging the current unit, so the spawn waits for all
    // of them.
    return level && _services.config->PlayerLogicTemplate() && data.Units() && data.CurrentUnit();
  });

  CreateCar();
  // The car gets its model and its place before OnPlayerSpawn is called.
  ModelChanging(data.CurrentUnit());
  MovePlayerToLevelStart(level);
  _player->OnPlayerSpawn(*level);
  _playerEngineSound = std::make_unique<PlayerEngineSound>(data, _services.soundContainers,
                                                           _services.gameLoop, *_player);

  co_await NextFrame();
  _services.camera.SetTarget(&_player->GetNode());
  _player->GetNode().SetLayer(Layers::Player());

  co_await NextFrame();
  _subscriptions +=
      _player->OnSpeedChanged.Add([this](float speed) { OnSpeedChanged.Raise(speed); });
  // Set last: Player() is non-null two frames earlier, but only now are the camera and the speed
  // event connected.
  _isPlayerReady = true;
}

void PlayerService::CreateCar() {
  _player = std::make_shared<VehicleVantorPresenter>(
      _services.gameLoop, _services.data, &_services.input, *this,
      Instantiate(_services.config->PlayerLogicTemplate()), _services.explosionConfig,
      _services.vibration, /*isMe=*/true, /*isTrain=*/false);

  auto mover =
      std::make_unique<VehicleMover_Player>(*_player, _services.data, _services.update,
                                            _services.vehiclesConfigs->BasePlayerMovementConfig());
  // Kept as a plain pointer before ownership moves to the presenter, so it is valid only as long
  // as _player lives.
  _mover = mover.get();
  _player->Construct(std::move(mover), &_services.ability, _services.update);
  // Must exist before the first ModelChanging, or the add-ons would miss the events that bring the
  // first data and model.
  _addOns = std::make_unique<AddOns>(*_player, _services);
}

void PlayerService::ResetForNewRun() {
  // Distance starts over on the new way. With 500 still cached and a score of 800, a first report
  // of 2 would give -498 and cut the score to 302.
  Require(_addOns).scores.ResetCache();
  _mover->EndSpeedZone();
  ResetAfterPlacement();
}

// Shared by revives and new runs, and called once the car has been placed.
void PlayerService::ResetAfterPlacement() {
  Require(_addOns).skidMarks.Clear();
  _services.camera.FollowTargetForce();
  _mover->ResetToDefault();
}

}  // namespace vantor
