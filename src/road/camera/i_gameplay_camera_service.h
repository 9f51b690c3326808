#pragma once

#include "engine/core/ref.h"

namespace vantor {

class Camera;
class Node;

// The camera that follows the player's car.
class IGameplayCameraService {
 public:
  virtual ~IGameplayCameraService() = default;

  virtual Ref<Camera> GameplayCamera() const = 0;

  virtual void SetTarget(const Ref<Node>& target) = 0;
  // Jumps to the target instead of gliding there.
  virtual void FollowTargetForce() = 0;

  // A forced zoom takes no time.
  virtual void ZoomIn(bool forced) = 0;
  virtual void ZoomOut(bool forced) = 0;
};

}  // namespace vantor
