#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "foundations/clamper.h"

namespace vantor {

// Turns the stand with the player's drags, and slowly by itself between them.
class ObjectRotationByInput : public Component {
 public:
  // Positions are the pointer's, in pixels.
  void OnDrag(Vec3 position, const std::string& /*key*/) { PointDrag(position); }
  void PointDrag(Vec3 position);

  void Describe(Fields& fields) override;

 private:
  void HandleUpdate() override;
  void Turn(float degrees);

  // Degrees a second when left alone, and the factor of a drag.
  float _rotationSpeed = 5;
  // Seconds until the last drag counts as over.
  Clamper _timeTap{0, 0.1f, 0.1f};
  Vec3 _position;
};

}  // namespace vantor
