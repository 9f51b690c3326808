#pragma once

#include "engine/core/math.h"
#include "engine/render/gpu_program.h"

namespace vantor {

class Material;
struct SceneView;

// The light and fog that a surface is in. Colours are red, green and blue.
struct Lighting {
  Vec3 sky{1};
  Vec3 equator{1};
  Vec3 ground{1};
  Vec3 sun;
  Vec3 towardsSun = kUp;

  Vec3 fogColor;
  float fogStart = 0;
  // How much thicker the fog gets with each unit of distance.
  float fogGrowth = 0;
};

// The shader of the scene. Without a GPU the time goes into pixels, so all that can be is worked
// out for each vertex, and what has to be done for each pixel is compiled in only where needed.
class SceneProgram {
 public:
  // Shader inputs. A vertex's come first, then an instance's; its matrix takes three. Without
  // sampling each pixel, the texel is the colour of the texture at the vertex.
  enum Attribute {
    kPosition,
    kNormal,
    kUv,
    kColor,
    kTexel,
    kTint,
    kRows,
    kAttributeCount = kRows + 3
  };

  struct Variant {
    // For a mesh that hides what lies behind it, has no depth bias, and reads no see-through
    // texel at its vertices. Its colour's alpha is then 1, and the fog takes its place.
    bool isOpaque = false;
    bool samplesEachPixel = false;
    bool dissolves = false;
  };

  explicit SceneProgram(const Variant& variant);

  void Use(const SceneView& view, const Lighting& lighting, const Material& material);

 private:
  GpuProgram _program;
  int _viewProjection;
  int _settings;
  int _pixelSettings;
};

}  // namespace vantor
