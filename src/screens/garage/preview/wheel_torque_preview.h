#pragma once

#include "engine/scene/component.h"

namespace vantor {

// Spins a wheel of the car on show.
class WheelTorquePreview : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void HandleUpdate() override;

  // Degrees a frame, whatever its length.
  float _speedRotate = 100;
};

}  // namespace vantor
