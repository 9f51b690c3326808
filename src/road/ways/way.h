#pragma once

#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "foundations/statics/component_base.h"

namespace vantor {

class Waypoint;

// How moving scenery goes on from a waypoint. Vehicles ignore it.
enum class PatrolMode { PingPong, Cycle, OneWay, Random };
VANTOR_ENUM(PatrolMode, PingPong, Cycle, OneWay, Random);

// A route through a level: a chain of waypoints in travel order.
class Way : public ComponentBase {
 public:
  // As authored; else the active waypoints below; else every child, made into one.
  const std::vector<Ref<Waypoint>>& Waypoints();
  // Gives each node a waypoint if it has none, and numbers them.
  void SetWaypoints(const std::vector<Ref<Node>>& points);
  int Count() { return static_cast<int>(Waypoints().size()); }
  // Empty for an index outside the way.
  Ref<Waypoint> At(int index);

  PatrolMode Mode() const { return _mode; }
  // Throws for an empty way.
  float FullDistance();
  // The index of the first Stop, or 0.
  int StartIndex();
  // Empty for an empty way.
  Ref<Waypoint> GetNear(Vec3 position);

  std::string ToString() const override;
  void Describe(Fields& fields) override;

 private:
  std::vector<Ref<Waypoint>> _waypoints;
  PatrolMode _mode = PatrolMode::PingPong;
};

}  // namespace vantor
