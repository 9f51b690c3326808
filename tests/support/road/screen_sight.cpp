/*
 * Projects footprints on the ground into the picture and tests their boxes against what the
 * interface covers. The covers take one of two forms: a list of rectangles, or a table of running
 * counts that Look rebuilds from the drawn interface, with _isDrawn choosing between them. Sees
 * joins OnScreen and Hides, and ClearReach repeats Sees along a track. A sight of the drawn kind
 * answers from its last Look, so it goes stale unless Look is called each frame.
 */
#include "support/road/screen_sight.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_item.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene.h"

namespace vantor {

namespace {

// Rectangles that lie apart give a size of zero, not a negative one: spans 0 to 10 and 20 to 30
// would give -10, which is raised to 0.
Rect Intersect(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.position, b.position);
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

// Sharing only an edge does not count, as the common part then has no area.
bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = Intersect(a, b);
  return both.size.x > 0 && both.size.y > 0;
}

// Edges may coincide, so a box that just touches the picture's border is still inside.
bool Inside(const Rect& inner, const Rect& outer) {
  return glm::all(glm::greaterThanEqual(inner.position, outer.position)) &&
         glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

std::vector<Rect> CoversOnTheCanvases() {
  std::vector<Rect> covers;
  const auto canvases = Scene::Root().GetComponentsInChildren<Canvas>();
  for (const CanvasItem& item : CollectCanvasItems(canvases)) {
    const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
    // Tint and the graphic's own alpha multiply: 0.8 and 0.6 make 0.48, which is under the limit
    // and hides nothing.
    if (!graphic || item.tint.a * graphic->Alpha() < ScreenSight::kOpaque) continue;
    // Only the part left by the item's clip can cover anything; an element clipped away entirely
    // is dropped below.
    const Rect cover = Intersect(graphic->GetRect().WorldRect(), item.clip);
    if (cover.size.x > 0 && cover.size.y > 0) covers.push_back(cover);
  }
  return covers;
}

}  // namespace

ScreenSight::ScreenSight(Ref<Camera> camera)
    : ScreenSight(std::move(camera), CoversOnTheCanvases()) {}

ScreenSight::ScreenSight(Ref<Camera> camera, std::vector<Rect> covers)
    : _camera(std::move(camera)), _covers(std::move(covers)) {}

ScreenSight ScreenSight::OfTheDrawnInterface(Ref<Camera> camera) {
  Engine::Current().SetDrawing(true);
  RenderSystem::Current().SetInterfaceAlone(true);
  ScreenSight sight(std::move(camera), {});
  // Must be set before Look, which otherwise returns at once. That first look fills the table, so
  // Hides has one to read from the start.
  sight._isDrawn = true;
  sight.Look();
  return sight;
}

void ScreenSight::Look() {
  if (!_isDrawn) return;
  // The cast drops the fraction of 127.5, so an alpha of 127 already covers.
  constexpr auto kOpaqueAlpha = static_cast<uint8_t>(kOpaque * 255);
  const Bitmap& drawn = RenderSystem::Current().InterfaceAlone();
  _drawnSize = drawn.size;
  const int width = _drawnSize.x + 1;
  // The extra row and column stay zero, which spares the sums below and the lookups in Hides a
  // special case at the edges.
  _coveredBelow.assign(static_cast<size_t>(width) * (_drawnSize.y + 1), 0);
  for (int y = 0; y < _drawnSize.y; ++y) {
    // The bitmap's rows run from the top down.
    const Pixel* row = &drawn.At(0, _drawnSize.y - 1 - y);
    int32_t inRow = 0;
    for (int x = 0; x < _drawnSize.x; ++x) {
      inRow += row[x].a >= kOpaqueAlpha;
      const size_t at = static_cast<size_t>(y + 1) * width + x + 1;
      // The count so far in this row plus the total for the rows below it. With one covered pixel
      // in the bottom row and two in the next, the cell past both holds 2 + 1 = 3.
      _coveredBelow[at] = _coveredBelow[at - width] + inRow;
    }
  }
}

bool ScreenSight::Hides(const Rect& box) const {
  if (!_isDrawn) {
    return std::ranges::any_of(_covers, [&](const Rect& cover) { return Overlap(box, cover); });
  }
  // The pixels that the box overlaps.
  const Vec2 size(_drawnSize);
  // Rounding outward takes in pixels that are only partly overlapped: 10.2 to 12.1 becomes 10 to
  // 13, which is pixels 10, 11 and 12. Clamping leaves a box outside the picture empty, so nothing
  // hides it.
  const glm::ivec2 min(glm::clamp(glm::floor(box.position), Vec2(0), size));
  const glm::ivec2 max(glm::clamp(glm::ceil(box.Max()), Vec2(min), size));
  const int width = _drawnSize.x + 1;
  const auto below = [&](int x, int y) {
    return _coveredBelow[static_cast<size_t>(y) * width + x];
  };
  // The total up to the far corner, less what lies left of the box and what lies below it; the
  // corner piece was taken off twice and is added back once.
  return below(max.x, max.y) - below(min.x, max.y) - below(max.x, min.y) + below(min.x, min.y) > 0;
}

std::optional<Rect> ScreenSight::OnScreen(const Footprint& footprint, float ground) const {
  const Vec2 along = footprint.heading * footprint.halfLength;
  // The heading turned by a right angle. It must have unit length, or both half sizes would be
  // scaled.
  const Vec2 across = Vec2(footprint.heading.y, -footprint.heading.x) * footprint.halfWidth;
  const Vec2 picture = Screen::Current().Size();
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (const Vec2& corner : {along + across, along - across, -along + across, -along - across}) {
    const Vec2 flat = footprint.center + corner;
    const Vec3 seen = _camera->WorldToViewport({flat.x, ground, flat.y});
    // One corner at or behind the camera voids the whole box, since its projection would not bound
    // the footprint.
    if (seen.z <= 0) return std::nullopt;
    min = glm::min(min, Vec2(seen) * picture);
    max = glm::max(max, Vec2(seen) * picture);
  }
  return Rect{min, max - min};
}

bool ScreenSight::Sees(const Footprint& footprint, float ground) const {
  const std::optional<Rect> box = OnScreen(footprint, ground);
  // The picture's bounds are tested before the covers, because Hides ignores whatever lies outside
  // the picture.
  return box && Inside(*box, {Vec2(0), Screen::Current().Size()}) && !Hides(*box);
}

float ScreenSight::ClearReach(const Track& track, float from, float most, Vec2 halfSize,
                              float ground) const {
  float reach = from;
  for (float distance = from; distance <= most; distance += 1) {
    // The first metre out of sight ends the reach, even if the track shows again beyond it.
    // Starting from 5, a failure at 13 returns 12.
    if (!Sees(track.At(distance, halfSize.x, halfSize.y), ground)) return reach;
    reach = distance;
  }
  return most;
}

}  // namespace vantor
