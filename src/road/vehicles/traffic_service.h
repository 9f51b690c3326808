#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class PlayerService;
class VehicleVantor;
class VehicleVantorPresenter;
class Way;

// Where the vehicles on the road stand, taken once a fixed step, so that a road car keeps behind
// whatever drives ahead of it in its lane: a car of its own spawner or of another, one that has
// merged in, or the player's car, round bends too. Whatever crosses the lane or comes the other way
// is no vehicle ahead, so crossing and oncoming traffic and trains wait for nobody.
class TrafficService {
 public:
  explicit TrafficService(const PlayerService& playerService);

  // For the vehicle's whole life; it is seen while its mover runs.
  void Join(const VehicleVantorPresenter& vehicle);

  // At most `speed`, and slow enough that the road car can still stop behind each vehicle ahead in
  // its lane, were that vehicle to stop at once.
  float SpeedBehind(const VehicleVantorPresenter& car, float speed);

 private:
  // A vehicle as it was at the start of the step, flat on the ground. What a car meets thus does
  // not depend on the order in which the cars take their steps.
  struct Sighting {
    int64_t cell = 0;
    const VehicleVantorPresenter* vehicle = nullptr;
    // Two cars of one way are in one lane, however they take its bends; along is the distance on
    // it.
    const Way* way = nullptr;
    float along = 0;
    Vec3 position;
    Vec3 forward;
    Vec3 velocity;
  };

  // How far ahead of a car a vehicle is in the car's lane, and how fast it goes along it.
  struct Lead {
    float gap;
    float speed;
  };

  // A straight piece of a car's lane, from the distance `along` the lane.
  struct Stretch {
    Vec3 start;
    Vec3 way;
    float length;
    float along;
  };

  // A road car's tuning. Content may set it to anything: NaN and what makes no sense are taken to
  // the nearest value that does.
  struct Following {
    explicit Following(const VehicleVantor& view);

    float distance;
    float width;
    float braking;
  };

  void TakeSightings();
  static Sighting SightingOf(const VehicleVantorPresenter& vehicle);
  std::optional<Lead> LeadOf(const Sighting& ahead, const Sighting& car, float width);
  // The car's place, then the waypoints ahead of it, until the lane is `reach` long or the way
  // ends.
  void LayLane(const VehicleVantorPresenter& car, float reach);
  std::optional<Lead> LeadInLane(const Sighting& ahead, float width) const;

  const PlayerService& _playerService;
  std::vector<Ref<const VehicleVantorPresenter>> _vehicles;
  // Sorted by cell, which orders them row by row: a row of cells is one run of them. A grid, as a
  // search of every vehicle for every car grows with the square of the traffic: with it, a fixed
  // step of 400 cars in lanes 6 m apart (bench_game traffic) takes about 1.8 ms of the thread's own
  // time where one without any following took 1.4, and 40 cars about 0.1 ms either way.
  std::vector<Sighting> _sightings;
  double _sightedAt = -1;
  // Of the car that asks, laid when another way's vehicle is near it. Kept, so that laying a lane
  // allocates nothing.
  std::vector<Stretch> _lane;
  bool _isLaneLaid = false;
  float _reach = 0;
};

}  // namespace vantor
