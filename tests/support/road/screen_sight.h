#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "support/road/track.h"

namespace vantor {

class Camera;

// What a person at the wheel can see of the ground: the camera's picture, less every interface
// element and the banner that lie over it. The camera is read at each question, so it may move. The
// covers are either read once, from the canvases as they are laid out when the sight is made, or
// taken from each frame as the interface was drawn in it, moving parts and all.
class ScreenSight {
 public:
  // Drawn at least this opaque, an element hides what lies behind it.
  static constexpr float kOpaque = 0.5f;

  explicit ScreenSight(Ref<Camera> camera);
  ScreenSight(Ref<Camera> camera, std::vector<Rect> covers);
  // Has every frame draw the interface alone, and reads its covers from the last one drawn at each
  // look. Needs an engine with video.
  static ScreenSight OfTheDrawnInterface(Ref<Camera> camera);

  // Once a frame, for the covers of the frame last drawn.
  void Look();

  // In pixels of the picture, with y up, as the canvases have them; laid out, not drawn.
  const std::vector<Rect>& Covers() const { return _covers; }
  // Whether anything covers part of the box.
  bool Hides(const Rect& box) const;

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
  bool _isDrawn = false;
  // Of the drawn covers: for each pixel, how many covered pixels lie at or below it and at or left
  // of it, one row and column more than the picture.
  glm::ivec2 _drawnSize{0};
  std::vector<int32_t> _coveredBelow;
};

}  // namespace vantor
