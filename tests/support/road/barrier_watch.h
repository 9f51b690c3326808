#pragma once

#include <unordered_map>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "support/road/track.h"

namespace vantor {

class IUpdateService;
class LevelVantor;
class LevelsService;
class Node;
class RailroadBarrier;

// Watches the railways of whichever level is loaded, at the end of each frame, and counts the
// trains that come over the road, from the frame that one first lies over it until it has left it,
// and of those the ones that found the arm of the barrier before them not down at any moment.
// A barrier that has been broken says nothing, and its trains are not counted.
class BarrierWatch {
 public:
  BarrierWatch(IUpdateService& update, LevelsService& levels);

  int Trains() const { return _trains; }
  int PastOpenArm() const { return _pastOpenArm; }

 private:
  struct Crossing {
    Ref<RailroadBarrier> barrier;
    // Along the player's way, of the barrier's post.
    float at = 0;
  };
  struct Passage {
    bool isOnRoad = false;
    bool sawOpenArm = false;
  };

  void Look();
  void Survey(LevelVantor& level);
  const Crossing* CrossingAt(float distance) const;

  LevelsService& _levels;
  Ref<LevelVantor> _surveyed;
  std::unique_ptr<Track> _road;
  std::vector<Crossing> _crossings;
  std::unordered_map<const Node*, Passage> _passages;
  int _trains = 0;
  int _pastOpenArm = 0;

  Subscription _frames;
};

}  // namespace vantor
