#pragma once

#include <vector>

#include "support/road/player_road.h"
#include "support/road/track.h"

namespace vantor {

class VehicleVantorPresenter;

// What a driver makes of a level: the road ahead, and where the other vehicles will be.
class Outlook {
 public:
  // Another vehicle as the driver expects it to go on: along a track, on a steady turn, or lying
  // still.
  struct Traffic {
    Footprint After(float seconds) const;

    const Track* track = nullptr;
    float distance = 0;
    float speed = 0;
    Footprint now;
    // Off a track: its way across the ground, and its turn in radians a second.
    Vec2 velocity{};
    float turnRate = 0;
  };

  virtual ~Outlook() = default;

  virtual const PlayerRoad& Road() const = 0;
  // Once a frame, whether or not the driver decides anything in it.
  virtual void Watch() {}
  // The vehicles near the road. Several times a second.
  virtual std::vector<Traffic> Observe() = 0;
  // The speed below which a pursuer gains on the car; 0 when none is near.
  virtual float SpeedOfPursuit(VehicleVantorPresenter& car) const = 0;
};

}  // namespace vantor
