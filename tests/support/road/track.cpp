/*
 * Turns a way into a line of flat points with running distances, and tests rectangles on it for
 * overlap. Locate goes from a point to a distance, and At goes from a distance to a place and
 * heading.
 */
#include "support/road/track.h"

#include <algorithm>

#include "road/ways/way.h"
#include "road/ways/waypoint.h"

namespace vantor {

namespace {

Vec2 Across(Vec2 heading) { return {heading.y, -heading.x}; }

// Half the width of the box's shadow on the axis.
float Reach(const Footprint& box, Vec2 axis) {
  return box.halfLength * std::abs(glm::dot(box.heading, axis)) +
         box.halfWidth * std::abs(glm::dot(Across(box.heading), axis));
}

}  // namespace

bool Footprint::Overlaps(const Footprint& other) const {
  // Two rectangles are apart exactly when their shadows are apart on one of their four side
  // directions. Touching counts as overlapping.
  for (const Vec2& axis : {heading, Across(heading), other.heading, Across(other.heading)}) {
    const float gap = std::abs(glm::dot(other.center - center, axis));
    if (gap > Reach(*this, axis) + Reach(other, axis)) return false;
  }
  return true;
}

Track::Track(Way& way) {
  for (const Ref<Waypoint>& waypoint : way.Waypoints()) {
    const Vec2 point = Flat(waypoint->Position());
    _distances.push_back(_points.empty() ? 0 : Length() + glm::distance(_points.back(), point));
    _points.push_back(point);
  }
}

float Track::Locate(Vec2 point) const {
  float nearest = 0;
  float leastGap = std::numeric_limits<float>::max();
  for (size_t i = 0; i + 1 < _points.size(); ++i) {
    const float length = _distances[i + 1] - _distances[i];
    const Vec2 heading = (_points[i + 1] - _points[i]) / length;
    // Clamped to the segment, so the result stays between 0 and Length, unlike the distances that
    // At accepts.
    const float along = Clamp(glm::dot(point - _points[i], heading), 0.0f, length);
    const float gap = glm::distance(point, _points[i] + heading * along);
    if (gap >= leastGap) continue;
    leastGap = gap;
    nearest = _distances[i] + along;
  }
  return nearest;
}

Footprint Track::At(float distance, float halfLength, float halfWidth) const {
  // Leaving out both ends keeps to a real segment. With distances 0, 5 and 10, asking for 12 gives
  // the segment from 5, continued by 7.
  const auto next = std::upper_bound(_distances.begin() + 1, _distances.end() - 1, distance);
  const size_t i = next - _distances.begin() - 1;
  const Vec2 heading = glm::normalize(_points[i + 1] - _points[i]);
  return {_points[i] + heading * (distance - _distances[i]), heading, halfLength, halfWidth};
}

}  // namespace vantor
