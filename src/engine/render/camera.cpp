/*
 * Turns a camera's pose and lens settings into matrices, viewport positions and rays. HalfViewAt
 * is the measure they share, so the projection, the rays and the viewport positions follow the
 * same lens. Loading decides whether the camera has a texture of its own, and enabling or
 * disabling it adds it to the current render system or removes it.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/content/content.h"
#include "engine/platform/screen.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Camera);

Ref<Camera> Camera::Main() { return RenderSystem::Current().MainCamera(); }

float Camera::Aspect() const {
  const Vec2 size = _target ? Vec2(_target->Size()) : Screen::Current().Size();
  return size.x / size.y;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 seen = ViewMatrix() * Vec4(point, 1);
  const Vec2 halfView = HalfViewAt(seen.z);
  // A point in the plane of a perspective camera has no extent to divide by, so it counts as the
  // centre.
  if (halfView.y == 0) return {0.5f, 0.5f, seen.z};
  // With half a view of 8 across, a point 4 to the right lands at 4 / 8 * 0.5 + 0.5 = 0.75.
  return {Vec2(seen) / halfView * 0.5f + 0.5f, seen.z};
}

Ray Camera::ScreenRay(Vec2 position) const {
  const Vec2 fromCenter = position / Screen::Current().Size() * 2.0f - 1.0f;
  const Vec3 onNearPlane = GetNode().Rotation() * Vec3(fromCenter * HalfViewAt(_near), _near);
  // Orthographic rays run parallel from different starts, while perspective rays spread out from
  // the camera's position.
  return {GetNode().Position() + onNearPlane,
          _isOrthographic ? GetNode().Forward() : Normalized(onNearPlane)};
}

Mat4 Camera::ViewMatrix() const {
  // The conjugate of a unit quaternion is its inverse. The translation is multiplied in on the
  // right, so a point is first moved by the negated position and then turned.
  const Mat4 turn = glm::mat4_cast(glm::conjugate(GetNode().Rotation()));
  return glm::translate(turn, -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  // The frustum functions take their sides at the near plane, so the view is measured there.
  const Vec2 half = HalfViewAt(_near);
  if (_isOrthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
  return glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, _near, _far);
}

void Camera::Describe(Fields& fields) {
  fields("fieldOfView", _fieldOfView);
  fields("orthographic", _isOrthographic);
  fields("orthographicSize", _orthographicSize);
  fields("near", _near);
  fields("far", _far);
  fields("layers", _layers);
  fields("background", _background);
  fields("textureSize", _textureSize);
}

void Camera::AfterLoad() {
  const glm::ivec2 size(Truncate(_textureSize.x), Truncate(_textureSize.y));
  // Both sides must reach 1 after truncation. Loading again with a smaller size lets go of the
  // earlier texture.
  _target = size.x > 0 && size.y > 0 ? Texture::CreateTarget(size) : nullptr;
}

void Camera::HandleEnable() { RenderSystem::Current().Add(*this); }

void Camera::HandleDisable() { RenderSystem::Current().Remove(*this); }

Vec2 Camera::HalfViewAt(float distance) const {
  // At 60 degrees and a distance of 1 the half height is tan 30°, about 0.58. A negative distance
  // gives negative halves, which is what mirrors points behind a perspective camera.
  const float halfHeight = _isOrthographic
                               ? _orthographicSize
                               : distance * std::tan(_fieldOfView * 0.5f * kDegreesToRadians);
  return {halfHeight * Aspect(), halfHeight};
}

}  // namespace vantor
