#include "engine/render/warm_up.h"

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/render/batch_2d.h"
#include "engine/render/environment.h"
#include "engine/render/interface_pass.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/scene_pass.h"
#include "engine/render/texture.h"

namespace vantor {

namespace {

// Those of the content, and a dissolving copy of each that may come to dissolve.
std::vector<std::shared_ptr<Material>> MaterialsToExpect() {
  std::vector<std::shared_ptr<Material>> materials;
  for (const std::string& path : Content::List("Materials", ".json")) {
    Guarded([&] {
      const auto material = Content::Load<Material>(path);
      materials.push_back(material);
      if (!material->HasProperty("_Clip")) return;
      materials.push_back(material->Clone());
      materials.back()->SetFloat("_Clip", 0.5f);
    });
  }
  return materials;
}

void DrawScrap(ScenePass& pass, const Material& material) {
  const std::vector<Vec3> corners = {{0, 0, 0}, {0.01f, 0, 0}, {0, 0.01f, 0}};
  Mesh flat(corners, {3, -kForward}, {0, 1, 2});
  const auto mapped = flat.Clone();
  mapped->SetUvs(0, {{0, 0}, {1, 0}, {0, 1}});

  DrawList list;
  list.Begin({.position = -kForward});
  // A surface may take flat colours from a palette or show a whole texture, and a shader differs
  // between the two, and between opaque surfaces and others.
  list.AddMesh(material, flat, Mat4(1), Vec3(0));
  list.AddMesh(material, *mapped, Mat4(1), Vec3(0));
  if (material.Blend() != BlendMode::Opaque) {
    const auto quad = list.AddQuads(material, 1, Vec3(0));
    for (size_t i = 0; i < corners.size(); ++i) quad[i] = {corners[i], -kForward};
  }
  list.End();

  DrawCounts ignored;
  pass.Draw(list, {}, nullptr, ignored);
}

void DrawScrap(InterfacePass& pass, glm::ivec2 size) {
  Batch2D batch;
  const auto texture = size.x > 0 ? std::make_shared<Texture>(Bitmap(size)) : nullptr;
  batch.AddRect(texture, {Vec2(0), Vec2(1)});
  DrawCounts ignored;
  pass.Draw(batch, {Vec2(0), Vec2(100)}, ignored);
}

}  // namespace

WarmUp::WarmUp() : _materials(MaterialsToExpect()) {}

void WarmUp::DrawNext(ScenePass& scene, InterfacePass& interface) {
  if (IsSceneNext()) return DrawScrap(scene, *_materials[_nextMaterial++]);
  if (_nextSize < kSizes.size()) DrawScrap(interface, kSizes[_nextSize++]);
}

}  // namespace vantor
