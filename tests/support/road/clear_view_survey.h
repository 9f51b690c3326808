#pragma once

#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "support/road/player_road.h"
#include "support/road/screen_sight.h"
#include "support/road/track.h"

namespace vantor {

class GameplayCamera;
class LevelVantor;
class RailroadBarrier;
class Way;

// How a car that holds on to its top speed comes to a stop when the finger lets go, as measured,
// and how it sets off again.
struct Braking {
  // Metres a second, really covered.
  float speed = 0;
  // Metres from letting go to standing still.
  float distance = 0;
  // Of the speed that the car is set to, gained each second while the finger is down.
  float acceleration = 0;
};

// The least warning that a level gives a driver, and where.
struct ClearView {
  // From when the danger is wholly in view and clear of the interface: for a car that drives on,
  // until the last moment at which it can still stop short of it; for a car that stands before a
  // crossing, until the last moment at which it can still set off and get across ahead of it. At
  // most `ClearViewSurvey::kEnough`.
  float seconds = 0;
  // Along the player's way, of the danger.
  float distance = 0;
  // Traffic on a road that crosses the player's, rather than the player's road itself.
  bool isCrossing = false;
  // Seen by a car that stands at the crossing, rather than one that comes up to it.
  bool isFromStop = false;
  // The lowered arm of a railway's barrier, rather than a vehicle or the road.
  bool isRailway = false;
};

// Works out, for every metre of a level's road that other vehicles run over and for each road that
// crosses it, how long a driver sees the vehicle that would meet the car before it is too late to
// do anything about it: coming up to it at the speed that the car has there, speed zones included,
// and standing before the crossing. The camera rig is placed where it would follow the car, and is
// put back afterwards.
class ClearViewSurvey {
 public:
  static constexpr float kEnough = 6;

  // `followRate` and `aim` are the rig's (see `CameraConfig`); `halfSize` is the player's car.
  ClearViewSurvey(const ScreenSight& sight, GameplayCamera& rig, float followRate, float aim,
                  Braking braking, Vec2 halfSize);

  // The least of a level for each of a driver's two choices at a danger.
  struct Views {
    // Driving up to it, where it is still time to brake.
    ClearView driving{kEnough};
    // Standing before a crossing, where it is still time to set off.
    ClearView standing{kEnough, 0, true, true};
    // Of railways alone, which `driving` also counts.
    ClearView railway{kEnough, 0, false, false, true};

    const ClearView& Least() const {
      return standing.seconds < driving.seconds ? standing : driving;
    }
  };

  // From the car's start on, to the end of its way.
  Views Survey(const LevelVantor& level, float start) const;

  // One stretch of a road or railway that crosses the player's.
  struct Crossing {
    // Along the player's way, where a car there would first and last be in the way.
    float from = 0;
    float to = 0;
    // Along the crossing way, of the middle of the crossing.
    float middle = 0;
    // Along the crossing way, how far from the middle a vehicle's middle still touches the car.
    float reach = 0;
  };

  // Where a vehicle of that half size on the lane would be in the way of the car on the road.
  std::vector<Crossing> FindCrossings(Way& road, Way& lane, Vec2 vehicle) const;
  // Seconds from when the car's middle is at `at`, going on at `speed`, between which a vehicle
  // that comes at `laneSpeed` reaches the middle of the crossing if it meets the car.
  static std::pair<float, float> MeetingTimes(const Crossing& crossing, float at, float speed,
                                              float laneSpeed);

 private:
  // A way as a track on the ground, with its height.
  struct Path {
    explicit Path(Way& way);
    float HeightAt(float distance) const;

    Track track;
    std::vector<float> distances;
    std::vector<float> heights;
  };

  // For each metre of the road, whether other vehicles run over it.
  std::vector<bool> WhereTrafficRuns(const LevelVantor& level, const Path& road) const;
  // Where a vehicle of that half size on the lane would be in the car's way.
  std::vector<Crossing> FindCrossings(const Path& road, const Path& lane, Vec2 vehicle) const;
  // Of a car that comes up to a railway crossing: from when the arm of its barrier is down and in
  // view, until the last moment to stop short of it, for the car that the first train to lower the
  // arm would hit.
  ClearView TimeRailway(const LevelVantor& level, const RailroadBarrier& barrier, const Path& road,
                        const PlayerRoad& marks, float start) const;
  // Metres a second really covered at that distance along the road, and the metres that the car
  // takes to stop from there.
  float SpeedAt(const PlayerRoad& marks, float distance) const;
  float BrakingFrom(const PlayerRoad& marks, float distance) const;
  // From standing still, until the car's middle is `ahead` further on.
  float SecondsFromRest(float ahead) const;
  // Whether a vehicle is wholly in view at every place from `from` to `to` along the lane.
  bool SeesLane(const Path& lane, float from, float to) const;
  void FollowCarAt(const Path& road, float distance, float speed) const;
  // Seconds before the car reaches `lastStop`, for which `isSeen(seconds)` has held throughout. The
  // car is on the road from `start` on.
  template <class Check>
  float WarningBefore(const Path& road, const PlayerRoad& marks, float lastStop, float start,
                      const Check& isSeen) const;
  // For a car that stands before the crossing: seconds from when a vehicle on the lane that would
  // meet the car if it set off now comes into view, until it is too near for the car to go.
  float WarningAtStop(const Path& road, const Path& lane, const Crossing& crossing, float stop,
                      float laneSpeed) const;

  const ScreenSight& _sight;
  GameplayCamera& _rig;
  float _followRate;
  float _aim;
  Braking _braking;
  Vec2 _halfSize;
};

}  // namespace vantor
