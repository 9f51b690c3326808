#pragma once

#include "engine/scene/component.h"

namespace vantor {

class Way;

// The root of a level, which lists everything in it that needs logic.
class LevelVantor : public Component {
 public:
  const Ref<Way>& PlayerWay() const { return _playerWay; }

  void Describe(Fields& fields) override;

 private:
  Ref<Way> _playerWay;
};

}  // namespace vantor
