#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "road/scenery/move_actions.h"

namespace vantor {

class Animator;

// Makes one of its templates, drawn by chance, and sends it along a way or towards a target.
class SimpleMover : public Component {
 public:
  const Ref<Node>& MoveObject() const { return _moveObject; }

  void Describe(Fields& fields) override;

 private:
  void HandleStart() override;
  void HandleUpdate() override;
  void PlaceOnWay();

  Ref<Way> _way;
  Ref<Node> _target;
  float _speed = 3;
  float _rotationSpeed = 5;
  std::vector<Ref<Node>> _randomObjects;
  // The waypoint to start from; any that the way lacks means one drawn by chance.
  int32_t _defaultPoint = -1;

  Ref<Node> _moveObject;
  Ref<Animator> _animator;
  std::unique_ptr<MoveActionBase> _move;
};

}  // namespace vantor
