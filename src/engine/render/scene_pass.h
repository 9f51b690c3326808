#pragma once

#include <optional>

#include "engine/render/draw_counts.h"
#include "engine/render/draw_list.h"
#include "engine/render/gpu_buffer.h"
#include "engine/render/scene_program.h"
#include "engine/render/texel_reader.h"

namespace vantor {

class Light;
struct Environment;

// Draws a DrawList into the bound framebuffer.
class ScenePass {
 public:
  // There may be no sun.
  void Draw(const DrawList& list, const Environment& environment, const Light* sun,
            DrawCounts& counts);

 private:
  // Null unless the call's vertices show texels that have been read for them.
  GpuBuffer* TexelsOf(const DrawList::Call& call);
  void UseMaterial(const DrawList::Call& call, bool hasTexels, const SceneView& view,
                   const Lighting& lighting, DrawCounts& counts);
  void DrawInstances(const DrawList::Call& call, GpuBuffer* texels, DrawCounts& counts);
  void DrawQuads(const DrawList::Call& call, DrawCounts& counts);
  void FeedAttributes(size_t firstInstance, GpuBuffer* texels);

  // By whether they are opaque, then whether they sample each pixel, then whether they dissolve.
  std::optional<SceneProgram> _programs[2][2][2];
  std::optional<TexelReader> _texelReader;

  GpuBuffer _instances{GL_ARRAY_BUFFER, GL_STREAM_DRAW};
  GpuBuffer _quadVertices{GL_ARRAY_BUFFER, GL_STREAM_DRAW};
  GpuBuffer _quadIndices{GL_ELEMENT_ARRAY_BUFFER, GL_STREAM_DRAW};
};

}  // namespace vantor
