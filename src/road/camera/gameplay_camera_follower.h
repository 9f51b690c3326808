/*
 * Declares the camera-following interface and its implementation, which stores a target and moves
 * the rig on each late update.
 */
#pragma once

#include <memory>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class GameplayCamera;
class ILateUpdateProvider;
class Node;
struct CameraConfig;

class ICameraFollower {
 public:
  virtual ~ICameraFollower() = default;

  virtual void SetTarget(const Ref<Node>& target) = 0;
  virtual void FollowTargetForce() = 0;
};

// Glides the rig towards a point ahead of its target, after everything has moved in the frame.
class GameplayCameraFollower : public ICameraFollower {
 public:
  GameplayCameraFollower(ILateUpdateProvider& lateUpdateProvider,
                         const Ref<GameplayCamera>& gameplayCamera,
                         std::shared_ptr<CameraConfig> config);

  // Moves nothing by itself: the rig starts gliding at the next late update, unless
  // FollowTargetForce is called first. A null target stops the following.
  void SetTarget(const Ref<Node>& target) override { _target = target; }
  void FollowTargetForce() override;

  void Dispose();

 private:
  void FollowTarget(float deltaTime);
  Vec3 FollowPoint() const;

  Ref<Node> _target;
  std::shared_ptr<CameraConfig> _cameraConfig;
  Ref<GameplayCamera> _gameplayCamera;
  // Declared last, so it is created after the fields that FollowTarget uses and destroyed before
  // them.
  Subscription _lateUpdate;
};

}  // namespace vantor
