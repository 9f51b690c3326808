/*
 * Steers scenery nodes frame by frame towards waypoints or a target node. The derived actions hand
 * Move a goal and an arrival distance; Move either reports arrival or turns and advances the node.
 * The way action answers arrival by choosing its next waypoint, the target action by reporting
 * that it stands still.
 */
#include "road/scenery/move_actions.h"

#include "engine/core/random.h"
#include "engine/scene/node.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"

namespace vantor {

MoveActionBase::MoveActionBase(Ref<Node> transform, float speed, float rotationSpeed)
    : _transform(std::move(transform)), _speed(speed), _rotationSpeed(rotationSpeed) {}

bool MoveActionBase::Move(Vec3 point, float deltaTime, float distance) {
  Node& node = *_transform;
  const Vec3 toPoint = point - node.Position();
  if (glm::length(toPoint) < distance) return true;

  // Turns by a share of the remaining angle: at rotation speed 5 and a frame of 0.02 s, a tenth of
  // it. The step that follows uses the new heading.
  node.SetRotation(Slerp(node.Rotation(), LookRotation(toPoint), _rotationSpeed * deltaTime));
  node.SetPosition(node.Position() + node.Forward() * _speed * deltaTime);
  return false;
}

MoveActionByWay::MoveActionByWay(const Ref<Node>& transform, const Ref<Way>& way, float speed,
                                 float rotationSpeed)
    : MoveActionBase(transform, speed, rotationSpeed),
      _way(way),
      _waypoint(way->GetNear(transform->Position())),
      _currentWayPointIndex(_waypoint ? _waypoint->Index() : 0) {}

bool MoveActionByWay::Update(float deltaTime) {
  if (!_waypoint) return false;
  if (Move(_waypoint->Position(), deltaTime, _waypoint->Radius())) {
    _currentWayPointIndex = NextIndex();
    _waypoint = _way->At(_currentWayPointIndex);
  }
  return true;
}

int MoveActionByWay::NextIndex() {
  const int count = _way->Count();
  if (_way->Mode() == PatrolMode::Random) return Random::Global().Range(0, count);

  const int next = _currentWayPointIndex + _dir;
  if (next >= 0 && next < count) return next;
  if (_way->Mode() == PatrolMode::Cycle) return 0;
  if (_way->Mode() == PatrolMode::OneWay) return count - 1;

  // Turns back at either end. With 4 waypoints, index 3 going up gives 4, so the direction flips
  // and 2 comes next; index 0 going down leads to 1.
  _dir = -_dir;
  return _dir < 0 ? count - 2 : 1;
}

MoveActionToTarget::MoveActionToTarget(const Ref<Node>& transform, Ref<Node> target, float speed,
                                       float rotationSpeed)
    : MoveActionBase(transform, speed, rotationSpeed),
      _target(std::move(target)),
      _stopDistance(speed) {}

bool MoveActionToTarget::Update(float deltaTime) {
  // The distance is measured anew each frame, so the object sets off again if the target moves
  // away.
  return !Move(_target->Position(), deltaTime, _stopDistance);
}

}  // namespace vantor
