/*
 * Rewrites one shader vector on each renderer's material at every update, replacing w and keeping
 * x, y and z as they are found.
 */
#include "road/effects/shader_vector4_controller.h"

#include "engine/content/content.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace vantor {

namespace {

constexpr std::string_view kProperty = "_Freq";

}  // namespace

VANTOR_CONTENT_TYPE(ShaderVector4Controller);

void ShaderVector4Controller::Describe(Fields& fields) {
  fields("w", _w);
  fields("renderers", _renderers);
}

void ShaderVector4Controller::HandleUpdate() {
  for (const Ref<Renderer>& renderer : _renderers) {
    // A material is required here, whereas one that lacks the property is merely passed over.
    Material& material = Require(renderer->OwnMaterial());
    if (!material.HasProperty(kProperty)) continue;
    // With _w at 1, a vector (2, 3, 4, 9) is written back as (2, 3, 4, 1).
    _vector = Vec4(Vec3(material.Vector(kProperty)), _w);
    material.SetVector(kProperty, _vector);
  }
}

}  // namespace vantor
