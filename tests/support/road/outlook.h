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

  // How a pursuer follows, frame by frame: it closes in up to the most while it is further than it
  // means to be, and falls back while nearer, though never below the least. In set speeds.
  struct Following {
    // Of the distances that it keeps, the nearest: it comes that close before it yields.
    float nearest = 0;
    float least = 0;
    float most = 0;
    // Of its set speed, in each frame.
    float gain = 0;
    float loss = 0;
  };

  // A pursuer on the car's tail.
  struct Pursuit {
    // Metres from its middle to the car's.
    float gap = 0;
    float halfLength = 0;
    // Metres a second, really covered.
    float speed = 0;
    // None where the driver knows only what it has seen of the pursuer: then it expects it to keep
    // the speed that it was seen at, and does not count on it slowing down when the car does.
    std::optional<Following> following;
  };

  virtual ~Outlook() = default;

  virtual const PlayerRoad& Road() const = 0;
  // Once a frame, whether or not the driver decides anything in it.
  virtual void Watch() {}
  // The vehicles near the road. Several times a second.
  virtual std::vector<Traffic> Observe() = 0;
  // The pursuer close behind the car, if one is.
  virtual std::optional<Pursuit> PursuitOf(VehicleVantorPresenter& car) const = 0;
};

}  // namespace vantor
