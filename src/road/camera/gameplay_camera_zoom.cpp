/*
 * Moves the camera between places on the rig, either with a tween or, when forced, at once. ZoomIn
 * and ZoomOut differ only in the place and duration that they pass to Zoom, which keeps at most
 * one tween.
 */
#include "road/camera/gameplay_camera_zoom.h"

#include "engine/animation/tweens.h"
#include "foundations/extensions/service_extensions.h"
#include "road/camera/camera_config.h"
#include "road/camera/gameplay_camera.h"

namespace vantor {

GameplayCameraZoom::GameplayCameraZoom(const Ref<GameplayCamera>& gameplayCamera,
                                       std::shared_ptr<CameraConfig> config)
    : _cameraConfig(ThrowIfNull(std::move(config))), _gameplayCamera(ThrowIfNull(gameplayCamera)) {
  _gameplayCamera->SetComponentLocalPosition(_cameraConfig->DefaultPosition);
}

void GameplayCameraZoom::ZoomIn(bool forced) {
  Zoom(_cameraConfig->ZoomInPosition, _cameraConfig->ZoomInDuration, forced);
}

void GameplayCameraZoom::ZoomOut(bool forced) {
  Zoom(_cameraConfig->ZoomOutPosition, _cameraConfig->ZoomOutDuration, forced);
}

void GameplayCameraZoom::Dispose() {
  // The member is emptied first, so a repeated call, such as the one from the destructor, does
  // nothing.
  if (const auto running = std::exchange(_zoomTween, nullptr)) running->Kill();
}

void GameplayCameraZoom::Zoom(Vec3 position, float duration, bool forced) {
  // Finishes the old zoom, so the new one starts from its end place: ZoomOut halfway through
  // ZoomIn first jumps to ZoomInPosition.
  if (_zoomTween) _zoomTween->Complete();
  Dispose();
  // By now the old tween is gone and cannot overwrite this position.
  if (forced) return _gameplayCamera->SetComponentLocalPosition(position);

  _zoomTween = Tweens::To<Vec3>(
      [rig = _gameplayCamera] { return rig->ComponentLocalPosition(); },
      [rig = _gameplayCamera](Vec3 value) { rig->SetComponentLocalPosition(value); }, position,
      duration);
}

}  // namespace vantor
