/*
 * Turns a path that names a Shading into its Shader, others into null.
 */
#include "engine/render/shader.h"

namespace vantor {

std::shared_ptr<Shader> Shader::LoadAsset(const std::string& path) {
  const auto shading = ParseEnum<vantor::Shading>(path);
  return shading ? std::make_shared<Shader>(*shading) : nullptr;
}

}  // namespace vantor
