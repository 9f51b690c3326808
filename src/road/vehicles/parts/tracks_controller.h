#pragma once

#include "engine/scene/component.h"

namespace vantor {

class Animator;
class VehicleVantor;

// Runs the tracks of a tracked model while its vehicle moves.
class TracksController : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void HandleStart() override;
  void HandleUpdate() override;

  Ref<Animator> _animator;
  Ref<VehicleVantor> _vehicle;
};

}  // namespace vantor
