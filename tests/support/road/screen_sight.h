#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "support/road/track.h"

namespace vantor {

class Camera;

// What a person at the wheel can see of the ground: the camera's picture, less every interface
// element and the banner that lie over it. The camera is read at each question, so it may move; the
// covers are read once, from the canvases as they are laid out when the sight is made.
class ScreenSight {
 public:
  // Drawn at least this opaque, an element hides what lies behind it.
  static constexpr float kOpaque = 0.5f;

  explicit ScreenSight(Ref<Camera> camera);
  ScreenSight(Ref<Camera> camera, std::vector<Rect> covers);

  // In pixels of the picture, with y up, as the canvases have them.
  const std::vector<Rect>& Covers() const { return _covers; }

  // The upright box around the footprint's corners on the ground at that height, in pixels of the
  // picture. None when a corner lies behind the camera.
  std::optional<Rect> OnScreen(const Footprint& footprint, float ground = 0) const;
  // Wholly in the picture and nowhere under a cover.
  bool Sees(const Footprint& footprint, float ground = 0) const;
  // From `from` along the track, how far a footprint of that half size is seen at every metre:
  // `from` itself when it is not seen there, and `most` at the most.
  float ClearReach(const Track& track, float from, float most, Vec2 halfSize,
                   float ground = 0) const;

 private:
  Ref<Camera> _camera;
  std::vector<Rect> _covers;
};

}  // namespace vantor
