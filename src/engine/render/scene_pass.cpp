/*
 * Draws a DrawList's calls in their order with OpenGL ES. Draw uploads the list's instances and
 * quads once, then for each call finds the texels, picks a program, sets the blending, depth and
 * culling state, and draws an instanced mesh or a run of quads. Programs and the texel reader are
 * made when first needed and kept for later frames. The order within a call matters, as reading
 * texels can change the program and the attribute arrays that the later steps set.
 */
#include "engine/render/scene_pass.h"

#include "engine/render/environment.h"
#include "engine/render/gpu_mesh.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace vantor {

namespace {

using enum SceneProgram::Attribute;

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

void SetAmbient(Lighting& lighting, const AmbientLight& ambient) {
  lighting.sky = Rgb(ambient.sky);
  lighting.equator = Rgb(ambient.equator);
  lighting.ground = Rgb(ambient.ground);
}

Lighting LightingFor(Shading shading, const SceneView& view, const Environment& environment,
                     const Light* sun) {
  Lighting lighting;
  if (shading == Shading::Preview) {
    const StudioLight& studio = environment.studio;
    SetAmbient(lighting, studio.ambient);
    lighting.sun = Rgb(studio.color);
    // The studio's rotation applies first and the camera's after it, so the light turns with the
    // view. Light shines along forward, hence the minus.
    lighting.towardsSun = view.rotation * studio.rotation * -kForward;
    return lighting;
  }

  // With a start of 10 and an end of 60 the growth is 0.02, so the fog is half thick at 35. An end
  // at or before the start leaves the growth at 0, which means no fog and no division by zero.
  if (environment.fogEnd > environment.fogStart) {
    lighting.fogColor = Rgb(environment.fogColor);
    lighting.fogStart = environment.fogStart;
    lighting.fogGrowth = 1 / (environment.fogEnd - environment.fogStart);
  }
  if (shading == Shading::Unlit) return lighting;

  SetAmbient(lighting, environment.ambient);
  if (sun) {
    lighting.sun = sun->Radiance();
    lighting.towardsSun = -sun->Direction();
  }
  return lighting;
}

}  // namespace

void ScenePass::Draw(const DrawList& list, const Environment& environment, const Light* sun,
                     DrawCounts& counts) {
  _instances.Fill(list.Instances());
  if (!list.QuadIndices().empty()) {
    _quadVertices.Fill(list.QuadVertices());
    _quadIndices.Fill(list.QuadIndices());
  }
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Colours come premultiplied by their alpha, so an additive one with alpha 0 leaves all of what
  // is behind it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  for (const DrawList::Call& call : list.Calls()) {
    const Shading shading = call.material->Shader()->Shading();
    GpuBuffer* texels = TexelsOf(call);
    UseMaterial(call, texels, list.View(), LightingFor(shading, list.View(), environment, sun),
                counts);
    call.mesh ? DrawInstances(call, texels, counts) : DrawQuads(call, counts);
  }

  // Clearing heeds the mask.
  glDepthMask(GL_TRUE);
  for (GLuint i = 0; i < kAttributeCount; ++i) glDisableVertexAttribArray(i);
}

GpuBuffer* ScenePass::TexelsOf(const DrawList::Call& call) {
  const auto& texture = call.material->MainTexture();
  // Quads have no texels, so UseMaterial has their texture sampled for each pixel.
  if (!call.mesh || !texture) return nullptr;
  if (!_texelReader) _texelReader.emplace();
  return call.mesh->Uploaded().TexelsOf(*texture, *_texelReader);
}

// Sampling a texture costs more than the rest of a vertex's shading, so a surface with flat colours
// has its texels read beforehand.
void ScenePass::UseMaterial(const DrawList::Call& call, bool hasTexels, const SceneView& view,
                            const Lighting& lighting, DrawCounts& counts) {
  const Material& material = *call.material;
  const auto& texture = material.MainTexture();
  const bool isOpaque = material.Blend() == BlendMode::Opaque;
  SceneProgram::Variant variant{.samplesEachPixel = texture && !hasTexels,
                                .dissolves = material.Dissolve() > 0};
  // A mesh's vertices are white, and a texel read for them is see-through only where its texture
  // is. Each output a vertex has costs the rasteriser's set-up of every triangle.
  variant.isOpaque =
      isOpaque && call.mesh && material.DepthBias() == 0 && (!hasTexels || texture->IsOpaque());
  // An opaque material may still get the general program, for instance on quads; the blending and
  // depth state below goes by the material, not the variant.
  std::optional<SceneProgram>& program =
      _programs[variant.isOpaque][variant.samplesEachPixel][variant.dissolves];
  if (!program) {
    program.emplace(variant);
    ++counts.programsCompiled;
  }
  program->Use(view, lighting, material);
  if (variant.samplesEachPixel) texture->Bind(Texture::Wrap::Repeat);

  SetCapability(GL_BLEND, !isOpaque);
  glDepthMask(isOpaque);
  SetCapability(GL_CULL_FACE, call.mesh && !material.IsDoubleSided());
  // Mirroring reverses a triangle's winding and so does an upside-down view; together they cancel
  // out.
  glFrontFace(call.isMirrored == view.isUpsideDown ? GL_CCW : GL_CW);
}

void ScenePass::DrawInstances(const DrawList::Call& call, GpuBuffer* texels, DrawCounts& counts) {
  const size_t indexCount = call.mesh->Indices().size();
  call.mesh->Uploaded().Bind();
  FeedAttributes(call.first, texels);
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                          static_cast<GLsizei>(call.count));
  counts.AddCall(indexCount * call.count);
}

void ScenePass::DrawQuads(const DrawList::Call& call, DrawCounts& counts) {
  _quadVertices.Bind();
  _quadIndices.Bind();
  // This draw is not instanced, so all quads take the tint and rows of instance 0.
  FeedAttributes(0, nullptr);
  // For quads, first and count are in indices: a first of 12 starts at byte 48.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(call.count), GL_UNSIGNED_INT,
                 BufferOffset(call.first * sizeof(uint32_t)));
  counts.AddCall(call.count);
}

// The vertices come from the buffer that is bound. Without texels, the texture shows as white.
void ScenePass::FeedAttributes(size_t firstInstance, GpuBuffer* texels) {
  FeedAttribute<SceneVertex>(kPosition, 3, GL_FLOAT, offsetof(SceneVertex, position));
  FeedAttribute<SceneVertex>(kNormal, 3, GL_FLOAT, offsetof(SceneVertex, normal));
  FeedAttribute<SceneVertex>(kUv, 2, GL_FLOAT, offsetof(SceneVertex, uv));
  FeedAttribute<SceneVertex>(kColor, 4, GL_UNSIGNED_BYTE, offsetof(SceneVertex, color));
  if (texels) {
    texels->Bind();
    FeedAttribute<Vec4>(kTexel, 4, GL_FLOAT, 0);
  } else {
    glDisableVertexAttribArray(kTexel);
    glVertexAttrib4f(kTexel, 1, 1, 1, 1);
  }

  _instances.Bind();
  // OpenGL ES 3.0 has no base instance to pass to the draw, so the attributes start at the call's
  // first instance instead.
  const size_t start = firstInstance * sizeof(MeshInstance);
  FeedAttribute<MeshInstance>(kTint, 4, GL_UNSIGNED_BYTE, start + offsetof(MeshInstance, tint));
  for (GLuint row = 0; row < 3; ++row) {
    FeedAttribute<MeshInstance>(kRows + row, 4, GL_FLOAT, start + row * sizeof(Vec4));
  }
  // Tint and rows advance once per instance, not per vertex.
  for (GLuint i = kTint; i < kAttributeCount; ++i) glVertexAttribDivisor(i, 1);
}

}  // namespace vantor
