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

  SceneProgram(bool samplesEachPixel, bool dissolves);

  void Use(const SceneView& view, const Lighting& lighting, const Material& material);

 private:
  GpuProgram _program;
  int _viewProjection;
  int _settings;
  int _pixelSettings;
};

}  // namespace vantor
