/*
 * Ties events of the car, the ability service and the saved data to sound ids, and plays them
 * through the container found on the car's view. Some sounds get only the car's position at that
 * moment, while others get its node too.
 */
#include "road/player/add_ons/player_sounds.h"

#include "audio/sound_events_container_mono.h"
#include "engine/core/log.h"
#include "foundations/extensions/rich_text.h"
#include "foundations/extensions/service_extensions.h"
#include "road/vehicles/configs/player_sound_config.h"
#include "road/vehicles/vehicle_vantor.h"
#include "road/vehicles/vehicle_vantor_presenter.h"
#include "services/ability/ability_service.h"
#include "services/saves/data_service.h"

namespace vantor {

PlayerSounds::PlayerSounds(VehicleVantorPresenter& vehicle, AbilityService& abilityService,
                           DataService& dataService, std::shared_ptr<PlayerSoundConfig> soundConfig)
    : _vehicle(vehicle),
      _soundContainer(ThrowIfNull(vehicle.View()->SoundContainer())),
      _soundConfig(ThrowIfNull(std::move(soundConfig))) {
  _subscriptions += vehicle.OnGarbageCollided.Add([this] { PlayOnTheSpot("garbage"); });
  _subscriptions += vehicle.Unfreeze.Add([this] { PlayOnTheSpot("passenger"); });
  _subscriptions += vehicle.OnLanded.Add([this] { PlayFollowingCar("landing"); });
  _subscriptions += vehicle.OnBraked.Add(this, &PlayerSounds::BrakedHandler);
  _subscriptions += abilityService.AbilityBegin.Add([this] { PlayFollowingCar("shield_start"); });
  _subscriptions += abilityService.AbilityEnd.Add([this] { PlayFollowingCar("shield_end"); });
  // The crash sound hangs on the data service's accident event, not on the car's own OnCrashed.
  _subscriptions += dataService.OnAccident.Add([this] { PlayFollowingCar("crash"); });
}

void PlayerSounds::BrakedHandler() {
  // Braking at exactly the configured speed still sounds; anything slower is silent.
  if (_vehicle.Speed().Current() < _soundConfig->MinVehicleSpeedToPlayBrakeSound()) return;
  PlayFollowingCar("brake");
}

void PlayerSounds::PlayOnTheSpot(const std::string& id) {
  Play(id, {_vehicle.GetNode().Position()});
}

void PlayerSounds::PlayFollowingCar(const std::string& id) {
  const Ref<Node> car = &_vehicle.GetNode();
  // The node goes before the position in the list, whereas PlayOnTheSpot passes the position
  // alone.
  Play(id, {car, car->Position()});
}

void PlayerSounds::Play(const std::string& id, const ValueList& parameters) {
  // The constructor refuses an empty container, so this covers one that has become empty since.
  if (!_soundContainer) {
    return Log::Error(ExtensionMethods::Color("SoundContainer is empty for " + id, LogColor::kRed));
  }
  _soundContainer->Play(id, parameters);
}

}  // namespace vantor
