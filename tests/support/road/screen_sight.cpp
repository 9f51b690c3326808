#include "support/road/screen_sight.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_item.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace vantor {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.position, b.position);
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

bool Overlap(const Rect& a, const Rect& b) {
  const Rect both = Intersect(a, b);
  return both.size.x > 0 && both.size.y > 0;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return glm::all(glm::greaterThanEqual(inner.position, outer.position)) &&
         glm::all(glm::lessThanEqual(inner.Max(), outer.Max()));
}

std::vector<Rect> CoversOnTheCanvases() {
  std::vector<Rect> covers;
  const auto canvases = Scene::Root().GetComponentsInChildren<Canvas>();
  for (const CanvasItem& item : CollectCanvasItems(canvases)) {
    const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
    if (!graphic || item.tint.a * graphic->Alpha() < ScreenSight::kOpaque) continue;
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

std::optional<Rect> ScreenSight::OnScreen(const Footprint& footprint, float ground) const {
  const Vec2 along = footprint.heading * footprint.halfLength;
  const Vec2 across = Vec2(footprint.heading.y, -footprint.heading.x) * footprint.halfWidth;
  const Vec2 picture = Screen::Current().Size();
  Vec2 min(std::numeric_limits<float>::max());
  Vec2 max = -min;
  for (const Vec2& corner : {along + across, along - across, -along + across, -along - across}) {
    const Vec2 flat = footprint.center + corner;
    const Vec3 seen = _camera->WorldToViewport({flat.x, ground, flat.y});
    if (seen.z <= 0) return std::nullopt;
    min = glm::min(min, Vec2(seen) * picture);
    max = glm::max(max, Vec2(seen) * picture);
  }
  return Rect{min, max - min};
}

bool ScreenSight::Sees(const Footprint& footprint, float ground) const {
  const std::optional<Rect> box = OnScreen(footprint, ground);
  if (!box || !Inside(*box, {Vec2(0), Screen::Current().Size()})) return false;
  return std::ranges::none_of(_covers, [&](const Rect& cover) { return Overlap(*box, cover); });
}

float ScreenSight::ClearReach(const Track& track, float from, float most, Vec2 halfSize,
                              float ground) const {
  float reach = from;
  for (float distance = from; distance <= most; distance += 1) {
    if (!Sees(track.At(distance, halfSize.x, halfSize.y), ground)) return reach;
    reach = distance;
  }
  return most;
}

}  // namespace vantor
