/*
 * Holds the speed threshold for the brake sound, which stays at zero until the content or the
 * setter gives another value, and may be negative.
 */
#pragma once

#include "engine/content/authored.h"

namespace vantor {

// When the player's car is heard.
class PlayerSoundConfig : public Asset {
 public:
  float MinVehicleSpeedToPlayBrakeSound() const { return _minVehicleSpeedToPlayBrakeSound; }
  void SetMinVehicleSpeedToPlayBrakeSound(float value) { _minVehicleSpeedToPlayBrakeSound = value; }

  void Describe(Fields& fields) override;

 private:
  float _minVehicleSpeedToPlayBrakeSound = 0;
};

}  // namespace vantor
