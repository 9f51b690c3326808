#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/content/authored.h"
#include "engine/core/math.h"
#include "engine/render/shader.h"

namespace vantor {

class Texture;

enum class BlendMode { Opaque, Alpha, Additive };
VANTOR_ENUM(BlendMode, Opaque, Alpha, Additive);

// The look of a surface. See docs/content.md for the fields.
class Material : public Asset {
 public:
  // Stands for a property's name, for as long as the program runs.
  static int32_t PropertyId(std::string_view name);

  // Lit, opaque and white.
  Material();

  std::shared_ptr<Material> Clone() const;

  const std::shared_ptr<vantor::Shader>& Shader() const { return _shader; }
  // Throws ArgumentNullError.
  void SetShader(std::shared_ptr<vantor::Shader> shader);
  const std::shared_ptr<Texture>& MainTexture() const { return _texture; }
  void SetMainTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
  vantor::Color Color() const { return _color; }
  void SetColor(vantor::Color color) { _color = color; }

  BlendMode Blend() const { return _blend; }
  int Order() const { return _order; }
  float DepthBias() const { return _depthBias; }
  float Rim() const { return _rim; }
  bool IsDoubleSided() const { return _isDoubleSided; }

  // A property that the material does not have reads as zero. Drawing heeds the float "_Clip",
  // which dissolves the surface from 0 (whole) to 1 (gone).
  bool HasProperty(std::string_view name) const;
  float Float(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  void SetFloat(int32_t propertyId, float value);
  Vec4 Vector(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value);
  float Dissolve() const { return Float("_Clip"); }

  void Describe(Fields& fields) override;
  void AfterLoad() override;

 private:
  std::shared_ptr<vantor::Shader> _shader;
  std::shared_ptr<Texture> _texture;
  vantor::Color _color = kWhite;
  BlendMode _blend = BlendMode::Opaque;
  int _order = 0;
  float _depthBias = 0;
  float _rim = 0;
  bool _isDoubleSided = false;
  std::map<std::string, float, std::less<>> _floats;
  std::map<std::string, Vec4, std::less<>> _vectors;
};

}  // namespace vantor
