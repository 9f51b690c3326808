#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class Node;
class Way;
class Waypoint;

// Moves a piece of scenery without physics. It goes where it faces, so it curves towards its goal.
class MoveActionBase {
 public:
  MoveActionBase(Ref<Node> transform, float speed, float rotationSpeed);
  virtual ~MoveActionBase() = default;

  // Whether it counts as moving.
  virtual bool Update(float /*deltaTime*/) { return true; }
  // True, without moving, once it is within that distance of the point.
  virtual bool Move(Vec3 point, float deltaTime, float distance);

 private:
  Ref<Node> _transform;
  float _speed;
  float _rotationSpeed;
};

// From the nearest waypoint on, as the way's mode says.
class MoveActionByWay : public MoveActionBase {
 public:
  MoveActionByWay(const Ref<Node>& transform, const Ref<Way>& way, float speed,
                  float rotationSpeed);

  bool Update(float deltaTime) override;

 private:
  int NextIndex();

  Ref<Way> _way;
  Ref<Waypoint> _waypoint;
  int _currentWayPointIndex;
  int _dir = 1;
};

// Stops one second of travel short of its target.
class MoveActionToTarget : public MoveActionBase {
 public:
  MoveActionToTarget(const Ref<Node>& transform, Ref<Node> target, float speed,
                     float rotationSpeed);

  bool Update(float deltaTime) override;

 private:
  Ref<Node> _target;
  float _stopDistance;
};

}  // namespace vantor
