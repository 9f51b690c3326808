#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "support/road/screen_sight.h"
#include "support/road/track.h"

namespace vantor {

class GameplayCamera;
class LevelVantor;
class Way;

// How a car that holds on to its top speed comes to a stop when the finger lets go, as measured.
struct Braking {
  // Metres a second, really covered.
  float speed = 0;
  // Metres from letting go to standing still.
  float distance = 0;
};

// The least warning that a level gives a driver, and where.
struct ClearView {
  // Of travel at top speed, from when the danger is wholly in view and clear of the interface until
  // the last point at which the car can still stop short of it. At most `ClearViewSurvey::kEnough`.
  float seconds = 0;
  // Along the player's way, of the danger.
  float distance = 0;
  // Traffic on a road that crosses the player's, rather than the player's road itself.
  bool isCrossing = false;
};

// Works out, for every metre of a level's road that other vehicles run over and for the traffic
// that can reach each crossing road, how long a driver at top speed sees it before it is too late
// to stop. The camera rig is placed where it would follow the car, and is put back afterwards.
class ClearViewSurvey {
 public:
  static constexpr float kEnough = 6;

  // `followRate` and `aim` are the rig's (see `CameraConfig`); `halfSize` is the player's car.
  ClearViewSurvey(const ScreenSight& sight, GameplayCamera& rig, float followRate, float aim,
                  Braking braking, Vec2 halfSize);

  // From the car's start on, to the end of its way.
  ClearView Survey(const LevelVantor& level, float start) const;

 private:
  // A way as a track on the ground, with its height.
  struct Path {
    explicit Path(Way& way);
    float HeightAt(float distance) const;

    Track track;
    std::vector<float> distances;
    std::vector<float> heights;
  };

  // One stretch of a road or railway that crosses the player's.
  struct Crossing {
    // Along the player's way, where a car there would first and last be in the way.
    float from = 0;
    float to = 0;
    // Along the crossing way, upstream of the crossing, whence traffic can reach it in time.
    float laneFrom = 0;
    float laneTo = 0;
  };

  // For each metre of the road, whether other vehicles run over it.
  std::vector<bool> WhereTrafficRuns(const LevelVantor& level, const Path& road) const;
  std::vector<Crossing> FindCrossings(const Path& road, const Path& lane, float laneSpeed) const;
  void FollowCarAt(const Path& road, float distance) const;
  // Seconds before the car, at top speed, reaches `lastStop`, for which `isSeen` has held
  // throughout. The car is on the road from `start` on.
  template <class Check>
  float WarningBefore(const Path& road, float lastStop, float start, const Check& isSeen) const;

  const ScreenSight& _sight;
  GameplayCamera& _rig;
  float _followRate;
  float _aim;
  Braking _braking;
  Vec2 _halfSize;
};

}  // namespace vantor
