/*
 * Adds the light to the current render system while it is enabled, and reads its direction from
 * the node afresh on each call.
 */
#include "engine/render/light.h"

#include "engine/content/content.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Light);

Vec3 Light::Direction() const { return GetNode().Forward(); }

void Light::Describe(Fields& fields) {
  fields("color", _color);
  fields("intensity", _intensity);
}

void Light::HandleEnable() { RenderSystem::Current().Add(*this); }

void Light::HandleDisable() { RenderSystem::Current().Remove(*this); }

}  // namespace vantor
