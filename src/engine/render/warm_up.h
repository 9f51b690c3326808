#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

namespace vantor {

class InterfacePass;
class Material;
class ScenePass;

// A driver compiles a shader anew for each kind of texture and blending that it is used with, which
// would stall the frame in which an effect first shows. This draws a scrap in each such way, one
// in each frame that it is given, so that no frame pays for them all.
class WarmUp {
 public:
  // Lists the materials of the content.
  WarmUp();

  bool IsDone() const { return !IsSceneNext() && _nextSize == kSizes.size(); }
  // The scene's scraps come first, and then the interface's.
  bool IsSceneNext() const { return _nextMaterial < _materials.size(); }
  // Into whatever is bound.
  void DrawNext(ScenePass& scene, InterfacePass& interface);

 private:
  // It matters whether each side is a power of two. Zero is a rectangle without a texture.
  static constexpr std::array<glm::ivec2, 5> kSizes = {
      glm::ivec2(0), {4, 4}, {4, 3}, {3, 4}, {3, 3}};

  std::vector<std::shared_ptr<Material>> _materials;
  size_t _nextMaterial = 0;
  size_t _nextSize = 0;
};

}  // namespace vantor
