#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/physics/bullet/physics_world.h"
#include "engine/physics/contact.h"

namespace vantor {

class Node;

// Remembers what is in touch from step to step, and tells the listeners what began and ended.
// Bullet forgets a pair whenever an actor is rebuilt; this does not.
class TouchTracker {
 public:
  // Calls no listener. The bodies must still have the velocities they had before the step.
  void Update(const std::vector<PhysicsWorld::Overlap>& overlaps);
  void Report();

 private:
  // Solid touches count for each pair of actors, a trigger's for each pair of colliders.
  using Key = std::pair<uint64_t, uint64_t>;

  struct Side {
    Ref<Collider> collider;
    uint64_t serial;
    Ref<RigidBody> body;
    Vec3 velocity;
  };

  struct Touch {
    Key key;
    bool isTrigger;
    Vec3 point;
    Side sides[2];
  };

  static Touch MakeTouch(const PhysicsWorld::Overlap& overlap);
  static bool Contains(const std::vector<Touch>& touches, Key key);
  static bool IsCurrent(const Touch& touch);
  static void ReportBegin(const Touch& touch);
  static void ReportEnd(const Touch& touch);
  template <class Call>
  static void TellBothSides(const Touch& touch, Call call);

  // Sorted by key.
  std::vector<Touch> _touches;
  std::vector<Touch> _previous;
};

}  // namespace vantor
