#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "support/road/track.h"

namespace vantor {

class LevelVantor;
class VehicleVantor;

// What a driver who knows a level knows: its road, where traffic runs and where that will be.
class RoadSurvey {
 public:
  // The share of its set speed that a vehicle really covers, the rest being lost to damping.
  static constexpr float kTraction = 0.92f;

  // One metre of the player's way.
  struct Metre {
    // Of a speed zone; 0 outside them.
    float speedLimit = 0;
    // A car here would stand in the way of crossing traffic.
    bool isCrossing = false;
    // From the run-up to the landing.
    bool isJump = false;
  };

  // Another vehicle: on a track, or else lying still.
  struct Traffic {
    Footprint After(float seconds) const;

    const Track* track = nullptr;
    float distance = 0;
    float speed = 0;
    Footprint now;
  };

  explicit RoadSurvey(const LevelVantor& level);

  static Footprint FootprintOf(const VehicleVantor& vehicle);

  const Track& Road() const { return _road; }
  const Metre& At(float distance) const;
  // All that is on the roads now, and the trains that are due. Call it several times a second.
  std::vector<Traffic> Observe();

 private:
  struct Flow {
    Track track;
    float speed = 0;
    bool isRailway = false;
    float pause = 0;
    double lastSeen = 0;
  };

  void MarkZones(Way& way);
  void MarkCrossings(const Flow& flow);
  void MarkJumps();
  Flow* FlowUnder(const Footprint& vehicle);

  Track _road;
  std::vector<Metre> _metres;
  std::vector<Flow> _flows;
};

}  // namespace vantor
