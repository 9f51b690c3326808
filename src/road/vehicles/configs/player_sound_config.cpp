/*
 * Ties the one threshold of the player's sounds to its content name.
 */
#include "road/vehicles/configs/player_sound_config.h"

#include "engine/content/content.h"

namespace vantor {

void PlayerSoundConfig::Describe(Fields& fields) {
  fields("MinVehicleSpeedToPlayBrakeSound", _minVehicleSpeedToPlayBrakeSound);
}

}  // namespace vantor
