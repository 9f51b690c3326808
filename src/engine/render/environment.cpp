/*
 * Lists the named fields of the scene's ambient light, fog and studio light, with the nested
 * lights described by their own types, and gives access to the environment of the current render
 * system.
 */
#include "engine/render/environment.h"

#include "engine/content/content.h"
#include "engine/render/render_system.h"

namespace vantor {

void AmbientLight::Describe(Fields& fields) {
  fields("sky", sky);
  fields("equator", equator);
  fields("ground", ground);
}

void StudioLight::Describe(Fields& fields) {
  fields("ambient", ambient);
  fields("color", color);
  fields("rotation", rotation);
}

// A reference, so writing through it changes the render system's settings and not a copy.
Environment& Environment::Current() { return RenderSystem::Current().Environment(); }

void Environment::Describe(Fields& fields) {
  fields("ambient", ambient);
  fields("fogColor", fogColor);
  fields("fogStart", fogStart);
  fields("fogEnd", fogEnd);
  fields("studio", studio);
}

}  // namespace vantor
