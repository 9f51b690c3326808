#pragma once

#include <vector>

#include "engine/core/math.h"

namespace vantor {

class Way;

// A rectangle on the ground, as seen from above: x stays x, and z becomes y.
struct Footprint {
  bool Overlaps(const Footprint& other) const;

  Vec2 center;
  Vec2 heading;
  float halfLength = 0;
  float halfWidth = 0;
};

inline Vec2 Flat(Vec3 point) { return {point.x, point.z}; }

// A way as a line on the ground, measured from its first waypoint. It runs straight on at its ends.
class Track {
 public:
  explicit Track(Way& way);

  float Length() const { return _distances.back(); }
  float DistanceOfWaypoint(int index) const { return _distances.at(index); }
  // How far along the track the nearest point is.
  float Locate(Vec2 point) const;
  Footprint At(float distance, float halfLength = 0, float halfWidth = 0) const;

 private:
  std::vector<Vec2> _points;
  std::vector<float> _distances;
};

}  // namespace vantor
