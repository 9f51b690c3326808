/*
 * Collects the waypoints of a route when they are first needed, keeps them, and answers lookups by
 * index, type and nearness. Methods that read _waypoints directly call Count first, which fills
 * the list through Waypoints.
 */
#include "road/ways/way.h"

#include "engine/content/content.h"
#include "foundations/extensions/scene_helpers.h"
#include "road/ways/waypoint.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Way);

const std::vector<Ref<Waypoint>>& Way::Waypoints() {
  if (_waypoints.empty()) _waypoints = GetNode().GetComponentsInChildren<Waypoint>();
  // Only this fallback numbers the waypoints; those found as components keep the index they were
  // authored with.
  if (_waypoints.empty()) SetWaypoints(GetNode().Children());
  return _waypoints;
}

void Way::SetWaypoints(const std::vector<Ref<Node>>& points) {
  _waypoints.clear();
  for (const Ref<Node>& point : points) {
    const Ref<Waypoint> waypoint = ExtensionMethods::GetOrAdd<Waypoint>(*point);
    // The size before the push is the zero-based index, so the first point gets 0.
    waypoint->SetIndex(static_cast<int>(_waypoints.size()));
    _waypoints.push_back(waypoint);
  }
}

Ref<Waypoint> Way::At(int index) {
  return index >= 0 && index < Count() ? _waypoints[index] : nullptr;
}

float Way::FullDistance() { return At(Count() - 1)->DistanceFromStart(); }

int Way::StartIndex() {
  for (int i = 0; i < Count(); ++i) {
    if (_waypoints[i] && _waypoints[i]->Type() == WaypointType::Stop) return i;
  }
  return 0;
}

Ref<Waypoint> Way::GetNear(Vec3 position) {
  const auto distance = [position](const Ref<Waypoint>& waypoint) {
    return glm::distance(waypoint->Position(), position);
  };
  Ref<Waypoint> nearest;
  for (const Ref<Waypoint>& waypoint : Waypoints()) {
    // The strict comparison keeps the earlier waypoint when two are equally near.
    if (!nearest || distance(waypoint) < distance(nearest)) nearest = waypoint;
  }
  return nearest;
}

std::string Way::ToString() const {
  // Building the chain only fills a cache.
  return GetNode().Name() + "(" + std::to_string(const_cast<Way*>(this)->Count()) + ")";
}

void Way::Describe(Fields& fields) {
  fields("waypoints", _waypoints);
  fields("mode", _mode);
}

}  // namespace vantor
