#pragma once

#include <optional>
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

  // A pursuer on the car's tail.
  struct Pursuit {
    // Metres from its middle to the car's.
    float gap = 0;
    float halfLength = 0;
    // Metres a second, really covered.
    float speed = 0;
  };

  virtual ~Outlook() = default;

  virtual const PlayerRoad& Road() const = 0;
  // Once a frame, whether or not the driver decides anything in it.
  virtual void Watch() {}
  // The vehicles near the road. Several times a second.
  virtual std::vector<Traffic> Observe() = 0;
  // The pursuer close behind the car, if one is.
  virtual std::optional<Pursuit> PursuitOf(const VehicleVantorPresenter& car) const = 0;
};

}  // namespace vantor
