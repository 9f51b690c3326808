/*
 * Joins following and zooming behind one interface. Both work on the same rig but on different
 * nodes, the follower on the rig's own and the zoom on the camera's child node, so they can run at
 * the same time without overwriting each other.
 */
#pragma once

#include "road/camera/camera_config.h"
#include "road/camera/gameplay_camera.h"
#include "road/camera/gameplay_camera_follower.h"
#include "road/camera/gameplay_camera_zoom.h"
#include "road/camera/i_gameplay_camera_service.h"

namespace vantor {

// The rest of the game's handle on the camera rig.
class GameplayCameraService : public Object, public IGameplayCameraService {
 public:
  // Building the zoom puts the camera at the config's DefaultPosition. The type is written with
  // its namespace because the method GameplayCamera hides the class name in here.
  GameplayCameraService(ILateUpdateProvider& lateUpdateProvider,
                        const Ref<vantor::GameplayCamera>& gameplayCamera,
                        const std::shared_ptr<CameraConfig>& config)
      : _cameraFollower(lateUpdateProvider, gameplayCamera, config),
        _cameraZoom(gameplayCamera, config),
        _gameplayCamera(gameplayCamera) {}

  Ref<Camera> GameplayCamera() const override { return _gameplayCamera->CameraComponent(); }

  void SetTarget(const Ref<Node>& target) override { _cameraFollower.SetTarget(target); }
  void FollowTargetForce() override { _cameraFollower.FollowTargetForce(); }

  void ZoomIn(bool forced) override { _cameraZoom.ZoomIn(forced); }
  void ZoomOut(bool forced) override { _cameraZoom.ZoomOut(forced); }

  // A zoom under way stops short of its end.
  void Dispose() {
    _cameraFollower.Dispose();
    _cameraZoom.Dispose();
  }

 private:
  GameplayCameraFollower _cameraFollower;
  GameplayCameraZoom _cameraZoom;
  Ref<vantor::GameplayCamera> _gameplayCamera;
};

}  // namespace vantor
