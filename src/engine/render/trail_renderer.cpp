/*
 * Records where a node has been and turns the path into a strip of quads. After each late update
 * Extend adds the node's position and Shorten trims what has outlived _lifetime; Submit then
 * builds two edge vertices per point and joins neighbouring edges. Extend must run before Shorten,
 * which reads the front point and so needs at least one.
 */
#include "engine/render/trail_renderer.h"

#include "engine/content/content.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(TrailRenderer);

void TrailRenderer::Submit(DrawList& list) {
  if (_points.size() < 2) return;
  Vec3 min = _points.front().position;
  Vec3 max = min;
  for (const Point& point : _points) {
    min = glm::min(min, point.position);
    max = glm::max(max, point.position);
  }
  // Half the extent, padded by the whole width so that the ribbon's sides fall inside the box as
  // well as its centre line.
  const Bounds bounds{(min + max) * 0.5f, (max - min) * 0.5f + _width};
  if (!list.Sees(bounds)) return;

  auto vertex = list.AddQuads(*SharedMaterial(), _points.size() - 1, bounds.center).begin();
  auto older = EdgeAt(0, list.View());
  for (size_t i = 1; i < _points.size(); ++i) {
    const auto newer = EdgeAt(i, list.View());
    // The corners run around the quad, so the newer edge is taken in reverse.
    for (const SceneVertex& corner : {older[0], older[1], newer[1], newer[0]}) *vertex++ = corner;
    older = newer;
  }
}

void TrailRenderer::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("lifetime", _lifetime);
  fields("width", _width);
  fields("minDistance", _minDistance);
  fields("facesCamera", _facesCamera);
  fields("color", _color);
  fields("widthOverLife", _widthOverLife);
  fields("alphaOverLife", _alphaOverLife);
}

void TrailRenderer::HandleDisable() {
  Renderer::HandleDisable();
  Clear();
}

std::array<SceneVertex, 2> TrailRenderer::EdgeAt(size_t index, const SceneView& view) const {
  const Point& point = _points[index];
  // The heading spans both neighbours, which smooths the bends; at either end the point itself
  // stands in for the missing one.
  const Vec3 heading = _points[std::min(index + 1, _points.size() - 1)].position -
                       _points[index > 0 ? index - 1 : 0].position;
  const Vec3 normal = _facesCamera ? Normalized(view.position - point.position) : kUp;
  const float life = InverseLerp(0, _lifetime, static_cast<float>(Time::Now() - point.time));

  const Vec3 aside =
      Normalized(glm::cross(normal, heading)) * (_width * _widthOverLife.Evaluate(life) * 0.5f);
  const Pixel color = Pixel::From(_color.WithAlpha(_color.a * _alphaOverLife.Evaluate(life)));
  // Kept off the texture's ends, which would wrap around.
  const float along = Lerp(0.02f, 0.98f, static_cast<float>(index) / (_points.size() - 1));
  return {{{point.position - aside, normal, {0, 1 - along}, color},
           {point.position + aside, normal, {1, 1 - along}, color}}};
}

void TrailRenderer::HandleLateUpdate() {
  Extend(Time::Now());
  Shorten(Time::Now());
}

void TrailRenderer::Extend(double now) {
  const Point here{GetNode().Position(), now};
  const size_t count = _points.size();
  // A resting node adds no point, so the newest one keeps its time and the ribbon goes on
  // shrinking towards it.
  if (count > 0 && glm::distance(_points.back().position, here.position) < 1e-4f) return;

  // With a minimum distance of 0.5 and points at 0 and 0.3, a node now at 0.6 replaces the 0.3. At
  // 0.8 the 0.6 stays, being far enough from 0, and a new point is added.
  if (count >= 2 &&
      glm::distance(_points[count - 2].position, _points.back().position) < _minDistance) {
    _points.pop_back();
  }
  _points.push_back(here);
}

// The tail slides along the oldest stretch instead of dropping it whole.
void TrailRenderer::Shorten(double now) {
  const double oldest = now - _lifetime;
  while (_points.size() >= 2 && _points[1].time <= oldest) _points.pop_front();

  Point& tail = _points.front();
  if (tail.time >= oldest) return;
  if (_points.size() >= 2) {
    // The loop above left the second point younger than the limit, so the divisor is positive. For
    // times 8.8 and 9.2 and a limit of 9, the tail moves halfway.
    const auto share = static_cast<float>((oldest - tail.time) / (_points[1].time - tail.time));
    tail.position = Lerp(tail.position, _points[1].position, share);
  }
  tail.time = oldest;
}

}  // namespace vantor
