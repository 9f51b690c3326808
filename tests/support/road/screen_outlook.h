#pragma once

#include <deque>
#include <vector>

#include "engine/core/ref.h"
#include "support/road/outlook.h"

namespace vantor {

class LevelVantor;
class Node;
class ScreenSight;

// What a person makes of the screen. It knows its own road, and of the rest only what it has seen:
// each vehicle goes on as it was last seen going, a pursuer in view is to be outrun, and a barrier
// coming down means a train. Of traffic that it has not seen yet it knows nothing.
class ScreenOutlook : public Outlook {
 public:
  ScreenOutlook(const LevelVantor& level, ScreenSight& sight);

  const PlayerRoad& Road() const override { return _road; }
  void Watch() override;
  std::vector<Traffic> Observe() override;
  std::optional<Pursuit> PursuitOf(VehicleVantorPresenter& car) const override;

 private:
  struct Sighting {
    double time;
    Footprint footprint;
  };

  // One thing as it has been seen, most recent last.
  struct Seen {
    Traffic Expected() const;

    Ref<Node> node;
    std::deque<Sighting> sightings;
    bool isPursuer = false;
  };

  void See(Node& node, const Footprint& footprint, bool isPursuer = false);
  void WatchBarriers();

  const LevelVantor& _level;
  ScreenSight& _sight;
  PlayerRoad _road;
  std::vector<Seen> _seen;
};

}  // namespace vantor
