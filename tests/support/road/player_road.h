#pragma once

#include <vector>

#include "support/road/track.h"

namespace vantor {

class Way;

// The player's way metre by metre, with what a driver has to know of each: its speed mark, whether
// it leads into a jump, and whether crossing traffic passes over it.
class PlayerRoad {
 public:
  struct Metre {
    // Of a speed zone; 0 outside them.
    float speedLimit = 0;
    // A car here would stand in the way of crossing traffic.
    bool isCrossing = false;
    // From the run-up to the landing.
    bool isJump = false;
  };

  explicit PlayerRoad(Way& way);

  const Track& Line() const { return _line; }
  float Length() const { return _line.Length(); }
  const Metre& At(float distance) const;

  // Marks the metres on which a car would stand in the way of this vehicle, when it goes across.
  void MarkCrossing(const Footprint& vehicle);

 private:
  void MarkZones(Way& way);
  void MarkJumps();

  Track _line;
  std::vector<Metre> _metres;
};

}  // namespace vantor
