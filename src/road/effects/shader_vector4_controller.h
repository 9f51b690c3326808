#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace vantor {

class Renderer;

// Keeps the last component of its renderers' "_Freq" vector at an authored value.
class ShaderVector4Controller : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void HandleUpdate() override;

  float _w = 1;
  std::vector<Ref<Renderer>> _renderers;
  // The last one written.
  Vec4 _vector;
};

}  // namespace vantor
