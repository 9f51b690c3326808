#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "support/road/outlook.h"

namespace vantor {

class LevelVantor;
class VehicleVantor;

// What a driver who knows a level knows: its road, where traffic runs and where that will be.
class RoadSurvey : public Outlook {
 public:
  // The share of its set speed that a vehicle really covers, the rest being lost to damping.
  static constexpr float kTraction = 0.92f;
  // Half the length and width of the largest road car and of the longest train.
  static constexpr Vec2 kCarSize{2.7f, 1.05f};
  static constexpr Vec2 kTrainSize{13, 1.35f};
  // Along the player's way, a railway's tracks lie this far past its barrier at most.
  static constexpr float kBarrierReach = 30;

  explicit RoadSurvey(const LevelVantor& level);

  static Footprint FootprintOf(const VehicleVantor& vehicle);

  const PlayerRoad& Road() const override { return _road; }
  // All that is on the roads now, and the trains that are due.
  std::vector<Traffic> Observe() override;
  std::optional<Pursuit> PursuitOf(VehicleVantorPresenter& car) const override;

 private:
  struct Flow {
    Track track;
    float speed = 0;
    bool isRailway = false;
    float pause = 0;
    double lastSeen = 0;
  };

  void MarkCrossings(const Flow& flow);
  Flow* FlowUnder(const Footprint& vehicle);

  const LevelVantor& _level;
  PlayerRoad _road;
  std::vector<Flow> _flows;
};

}  // namespace vantor
