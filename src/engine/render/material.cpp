/*
 * Holds the look of a surface, with two maps for named float and vector properties. PropertyId
 * trades a name for its index in one list shared by all materials, and SetFloat by id turns the
 * index back into the name before it writes the map. A new material has the Lit shader.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <vector>

#include "engine/content/content.h"
#include "engine/render/texture.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Material);

namespace {

// By property id.
std::vector<std::string>& PropertyNames() {
  static std::vector<std::string> names;
  return names;
}

}  // namespace

int32_t Material::PropertyId(std::string_view name) {
  auto& names = PropertyNames();
  // An unknown name yields the list's size, which is the index it gets when appended: after three
  // names, the next is 3. Nothing is removed or reordered, so ids stay valid.
  const auto id = static_cast<int32_t>(std::ranges::find(names, name) - names.begin());
  if (id == std::ssize(names)) names.emplace_back(name);
  return id;
}

Material::Material() : _shader(Content::Load<vantor::Shader>(EnumName(Shading::Lit))) {}

std::shared_ptr<Material> Material::Clone() const {
  // The copy shares the shader and texture but has its own property maps.
  const auto copy = std::make_shared<Material>(*this);
  copy->SetAssetPath("");
  return copy;
}

void Material::SetShader(std::shared_ptr<vantor::Shader> shader) {
  if (!shader) throw ArgumentNullError("shader");
  _shader = std::move(shader);
}

bool Material::HasProperty(std::string_view name) const {
  return _floats.contains(name) || _vectors.contains(name);
}

float Material::Float(std::string_view name) const {
  // Looks up without inserting, so reading a missing property does not make HasProperty true.
  const auto found = _floats.find(name);
  return found == _floats.end() ? 0 : found->second;
}

void Material::SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }

void Material::SetFloat(int32_t propertyId, float value) {
  if (propertyId < 0 || propertyId >= std::ssize(PropertyNames())) {
    throw OutOfRangeError("No material property has this id");
  }
  SetFloat(PropertyNames()[propertyId], value);
}

Vec4 Material::Vector(std::string_view name) const {
  const auto found = _vectors.find(name);
  return found == _vectors.end() ? Vec4(0) : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) { _vectors[std::string(name)] = value; }

void Material::Describe(Fields& fields) {
  fields("shader", _shader);
  fields("texture", _texture);
  fields("color", _color);
  fields("blend", _blend);
  fields("order", _order);
  fields("depthBias", _depthBias);
  fields("rim", _rim);
  fields("doubleSided", _isDoubleSided);
  fields("floats", _floats);
  fields("vectors", _vectors);
}

void Material::AfterLoad() {
  // Content may leave the shader null; a default material lends its own.
  if (!_shader) _shader = Material()._shader;
}

}  // namespace vantor
