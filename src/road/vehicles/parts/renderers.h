#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

class Mesh;
class MeshRenderer;

// A mesh with its paints: the sets of palette coordinates that it was made with.
class RendererWithColor {
 public:
  explicit RendererWithColor(std::shared_ptr<Mesh> mesh);

  // From 1, the original look, to 5. Throws KeyNotFoundError for a paint that the mesh lacks.
  void SetColor(int uvIndex);

 private:
  std::shared_ptr<Mesh> _mesh;
  std::vector<std::vector<Vec2>> _colors;
};

// Repaints a car model.
class Renderers : public Component {
 public:
  std::vector<RendererWithColor>& ColoredRenderers();
  void SetColor(int uvIndex);

  void Describe(Fields& fields) override;

 private:
  void FillRenderers();

  std::vector<Ref<MeshRenderer>> _renderers;
  std::vector<RendererWithColor> _coloredRenderers;
};

}  // namespace vantor
