#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

class Camera;

// A rig that travels with the player's car and carries the camera on a child. Neither ever turns.
class GameplayCamera : public Component {
 public:
  const Ref<Camera>& CameraComponent() const { return _cameraComponent; }

  Vec3 WorldPosition() const;
  void SetWorldPosition(Vec3 position);
  Vec3 ComponentLocalPosition() const;
  void SetComponentLocalPosition(Vec3 position);

  void Describe(Fields& fields) override;

 private:
  Ref<Camera> _cameraComponent;
};

}  // namespace vantor
