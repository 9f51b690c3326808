/*
 * Plays sounds for the player's car, most of them through event subscriptions made in the
 * constructor and the horn by a direct call.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/value.h"

namespace vantor {

class AbilityService;
class DataService;
class PlayerSoundConfig;
class SoundEventsContainerMono;
class VehicleVantorPresenter;

// Sounds what happens to the player's car, from the car's own container.
class PlayerSounds {
 public:
  PlayerSounds(VehicleVantorPresenter& vehicle, AbilityService& abilityService,
               DataService& dataService, std::shared_ptr<PlayerSoundConfig> soundConfig);

  void PlayHorn(bool isTrain) { PlayOnTheSpot(isTrain ? "horn_train" : "horn_car"); }

  // The handlers hold a pointer to this object, so they must be dropped before it goes. PlayHorn
  // doesn't depend on them.
  void Dispose() { _subscriptions.Clear(); }

 private:
  void BrakedHandler();
  void PlayOnTheSpot(const std::string& id);
  void PlayFollowingCar(const std::string& id);
  void Play(const std::string& id, const ValueList& parameters);

  VehicleVantorPresenter& _vehicle;
  // Read from the view once, at construction, so a container the view gets later isn't picked up.
  Ref<SoundEventsContainerMono> _soundContainer;
  std::shared_ptr<PlayerSoundConfig> _soundConfig;
  Subscriptions _subscriptions;
};

}  // namespace vantor
