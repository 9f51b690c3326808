/*
 * Creates one random template under its own node at the start and drives it each frame through a
 * move action. HandleStart chooses the action, a way taking precedence over a target; with
 * neither, or after a setup error, _move stays null and HandleUpdate does nothing. The result of
 * the action's Update also sets the animator's "move" flag.
 */
#include "road/scenery/simple_mover.h"

#include "engine/animation/animator.h"
#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "foundations/extensions/service_extensions.h"
#include "road/ways/way.h"
#include "road/ways/waypoint.h"

namespace vantor {

VANTOR_CONTENT_TYPE(SimpleMover);

void SimpleMover::Describe(Fields& fields) {
  fields("way", _way);
  fields("target", _target);
  fields("speed", _speed);
  fields("rotationSpeed", _rotationSpeed);
  fields("randomObjects", _randomObjects);
  fields("defaultPoint", _defaultPoint);
  fields("moveObject", _moveObject);
}

void SimpleMover::HandleStart() {
  // _moveObject is filled in below, so a level that already sets it is reported as misconfigured,
  // as is an empty template list.
  if (_moveObject || _randomObjects.empty()) {
    return Log::Error("Спавн настроен неверно: добавьте объект в randomObjects как шаблон. " +
                      GetNode().Name());
  }

  _moveObject = Instantiate(ServiceExtensions::RandomElement(_randomObjects));
  _moveObject->SetParent(&GetNode());
  _animator = _moveObject->GetComponent<Animator>();
  if (_way) {
    // Must come before the action is made, whose constructor looks for the waypoint nearest to the
    // object's position.
    PlaceOnWay();
    _move = std::make_unique<MoveActionByWay>(_moveObject, _way, _speed, _rotationSpeed);
  } else if (_target) {
    _move = std::make_unique<MoveActionToTarget>(_moveObject, _target, _speed, _rotationSpeed);
  }
}

void SimpleMover::HandleUpdate() {
  if (!_move) return;
  const bool isMoving = _move->Update(Time::Delta());
  if (_animator) _animator->SetBool("move", isMoving);
}

void SimpleMover::PlaceOnWay() {
  Ref<Waypoint> start = _way->At(_defaultPoint);
  if (!start) start = _way->At(Random::Global().Range(0, _way->Count()));
  _moveObject->SetPosition(start->Position());
}

}  // namespace vantor
