#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class GameplayCamera;
class Tween;
struct CameraConfig;

class ICameraZoom {
 public:
  virtual ~ICameraZoom() = default;

  virtual void ZoomIn(bool forced) = 0;
  virtual void ZoomOut(bool forced) = 0;
};

// Moves the camera between its near and far places on the rig. A new zoom completes the one before.
class GameplayCameraZoom : public ICameraZoom {
 public:
  GameplayCameraZoom(const Ref<GameplayCamera>& gameplayCamera,
                     std::shared_ptr<CameraConfig> config);
  ~GameplayCameraZoom() override { Dispose(); }

  void ZoomIn(bool forced) override;
  void ZoomOut(bool forced) override;

  // Leaves the camera where it is.
  void Dispose();

 private:
  void Zoom(Vec3 position, float duration, bool forced);

  std::shared_ptr<Tween> _zoomTween;
  std::shared_ptr<CameraConfig> _cameraConfig;
  Ref<GameplayCamera> _gameplayCamera;
};

}  // namespace vantor
