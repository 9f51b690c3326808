#pragma once

#include <memory>
#include <string>

#include "engine/content/authored.h"
#include "engine/core/enum_table.h"

namespace vantor {

enum class Shading {
  Lit,      // by the sun and the ambient light, in fog
  Unlit,    // in its own colour, in fog
  Preview,  // by a studio light that stands with the camera, whatever the level's light and fog
};
VANTOR_ENUM(Shading, Lit, Unlit, Preview);

// How a material is shaded. Its resource path is the name of a Shading, and there is one object for
// each, so shaders compare by pointer.
class Shader : public Asset {
 public:
  static std::shared_ptr<Shader> LoadAsset(const std::string& path);

  explicit Shader(Shading shading) : _shading(shading) {}

  vantor::Shading Shading() const { return _shading; }

 private:
  vantor::Shading _shading;
};

}  // namespace vantor
