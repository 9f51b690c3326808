/*
 * Copies one of a mesh's UV sets over set 0, so a later call with index 1 keeps the copied set.
 */
#include "foundations/extensions/mesh_extensions.h"

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/mesh.h"

namespace vantor {

namespace {

std::string FirstPairText(const std::vector<Vec2>& uvs) {
  return uvs.empty() ? "NULL" : Format("({0}, {1})", uvs.front().x, uvs.front().y);
}

}  // namespace

void ExtensionMethods::SetUV(Mesh& mesh, int32_t index) {
  // Index 3 reads set 2, while 0 or 1 reads set 0.
  const int set = index >= 2 && index <= Mesh::kUvSetCount ? index - 1 : 0;
  const std::vector<Vec2>& uvs = mesh.Uvs(set);
  if (set <= 1) {
    Log::Error(Format("# {0} SetUV: {1} color {2}", mesh.AssetPath(), set == 0 ? "first" : "second",
                      FirstPairText(uvs)));
  }
  mesh.SetUvs(0, uvs);
}

}  // namespace vantor
