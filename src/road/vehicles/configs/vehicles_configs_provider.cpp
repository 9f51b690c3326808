/*
 * Loads the per-car configs together with the shared ones, and hands them out through the
 * provider's interface. The provider only forwards to its container, and it adds one rule: an
 * unknown car id gets the default config.
 */
#include "road/vehicles/configs/vehicles_configs_provider.h"

#include "road/vehicles/configs/base_player_movement_config.h"
#include "road/vehicles/configs/chaser_movement_config.h"
#include "road/vehicles/configs/player_sound_config.h"

namespace vantor {

void VehiclesConfigsContainer::Describe(Fields& fields) {
  // The base describes the entries by id; without this call only the shared configs below would be
  // bound.
  SerializableDictionary::Describe(fields);
  fields("BasePlayerMovementConfig", BasePlayerMovementConfig);
  fields("ChaserMovementConfig", ChaserMovementConfig);
  fields("PlayerSoundConfig", PlayerSoundConfig);
  fields("DefaultVehicleConfig", DefaultVehicleConfig);
}

std::shared_ptr<BasePlayerMovementConfig> VehiclesConfigsProvider::BasePlayerMovementConfig()
    const {
  return _container.BasePlayerMovementConfig;
}

std::shared_ptr<ChaserMovementConfig> VehiclesConfigsProvider::ChaserMovementConfig() const {
  return _container.ChaserMovementConfig;
}

std::shared_ptr<PlayerSoundConfig> VehiclesConfigsProvider::PlayerSoundConfig() const {
  return _container.PlayerSoundConfig;
}

// The key is checked before the lookup, so only an absent id falls back. An id that is present
// with a null config returns that null.
std::shared_ptr<VehicleConfig> VehiclesConfigsProvider::GetConfig(const std::string& id) const {
  return _container.ContainsKey(id) ? _container[id] : _container.DefaultVehicleConfig;
}

void VehiclesConfigsProvider::Describe(Fields& fields) { fields("container", _container); }

}  // namespace vantor
