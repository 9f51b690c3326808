#pragma once

#include <memory>

#include "engine/scene/component.h"

namespace vantor {

class DrawList;
class Material;

// Base of the components that cameras see. One without a material draws nothing.
class Renderer : public Component {
 public:
  // The material in use, which others may be using too.
  const std::shared_ptr<Material>& SharedMaterial() const { return _material; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  // Changes to it touch this renderer alone: the first call copies the shared material.
  const std::shared_ptr<Material>& OwnMaterial();

  // Adds what the list's camera sees of this renderer, which has a material.
  virtual void Submit(DrawList& list) = 0;

  void Describe(Fields& fields) override;

 protected:
  void HandleEnable() override;
  void HandleDisable() override;

 private:
  friend class RenderSystem;

  std::shared_ptr<Material> _material;
  bool _ownsMaterial = false;
  size_t _slot = 0;
};

}  // namespace vantor
