/*
 * Moves the camera rig after a target node. Each late update covers part of the way to a point
 * ahead of the target, while FollowTargetForce covers all of it at once.
 */
#include "road/camera/gameplay_camera_follower.h"

#include "engine/scene/node.h"
#include "foundations/extensions/service_extensions.h"
#include "foundations/update_service.h"
#include "road/camera/camera_config.h"
#include "road/camera/gameplay_camera.h"

namespace vantor {

GameplayCameraFollower::GameplayCameraFollower(ILateUpdateProvider& lateUpdateProvider,
                                               const Ref<GameplayCamera>& gameplayCamera,
                                               std::shared_ptr<CameraConfig> config)
    : _cameraConfig(ThrowIfNull(std::move(config))),
      _gameplayCamera(ThrowIfNull(gameplayCamera)),
      _lateUpdate(
          lateUpdateProvider.OnLateUpdate.Add(this, &GameplayCameraFollower::FollowTarget)) {}

void GameplayCameraFollower::FollowTargetForce() {
  if (_target) _gameplayCamera->SetWorldPosition(FollowPoint());
}

void GameplayCameraFollower::Dispose() {
  _lateUpdate = {};
  _target = nullptr;
}

void GameplayCameraFollower::FollowTarget(float deltaTime) {
  // There is no target before SetTarget or after Dispose, and the rig then stays where it is.
  if (!_target) return;
  // With Speed 10 and a frame of 0.02 seconds the share is 0.2, so a gap of 5 units shrinks to 4.
  _gameplayCamera->SetWorldPosition(
      Lerp(_gameplayCamera->WorldPosition(), FollowPoint(), _cameraConfig->Speed * deltaTime));
}

Vec3 GameplayCameraFollower::FollowPoint() const {
  return _target->Position() + _target->Forward() * _cameraConfig->Offset;
}

}  // namespace vantor
