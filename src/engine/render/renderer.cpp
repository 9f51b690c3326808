/*
 * Lists a renderer with the RenderSystem while it is enabled, and keeps its material shared until
 * OwnMaterial is called.
 */
#include "engine/render/renderer.h"

#include "engine/content/content.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"

namespace vantor {

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  _material = std::move(material);
  // The new material may have other users, so the next OwnMaterial has to copy again.
  _ownsMaterial = false;
}

const std::shared_ptr<Material>& Renderer::OwnMaterial() {
  if (!_ownsMaterial) _material = _material ? _material->Clone() : std::make_shared<Material>();
  _ownsMaterial = true;
  return _material;
}

void Renderer::Describe(Fields& fields) { fields("material", _material); }

void Renderer::HandleEnable() { RenderSystem::Current().Add(*this); }

void Renderer::HandleDisable() { RenderSystem::Current().Remove(*this); }

}  // namespace vantor
