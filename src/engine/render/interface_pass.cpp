/*
 * Draws the runs of a 2D batch as blended triangles with no depth test, so later runs cover
 * earlier ones. Draw uploads the batch once and tells both programs the picture's size, then picks
 * for each run a program and a scissor box. Both programs share one source and differ by the
 * TEXTURED define.
 */
#include "engine/render/interface_pass.h"

#include "engine/render/batch_2d.h"
#include "engine/render/texture.h"

namespace vantor {

namespace {

// Maps 0..size to -1..1, with y growing upwards: in a picture 800 wide, x = 200 gives -0.5.
constexpr std::string_view kVertexStage = R"(
uniform vec2 u_pictureSize;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
out vec2 v_uv;
out vec4 v_color;

void main() {
  gl_Position = vec4(a_position / u_pictureSize * 2.0 - 1.0, 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
})";

constexpr std::string_view kFragmentStage = R"(
precision highp float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;

void main() {
#ifdef TEXTURED
  // The bias keeps a sprite on the sharper of two levels.
  o_color = v_color * texture(u_texture, v_uv, -0.5);
#else
  o_color = v_color;
#endif
})";

void ClipTo(const std::optional<Rect>& clip, const Rect& picture) {
  SetCapability(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  // The clip counts from the picture's corner. One from x = -10 to 40 becomes 0 to 40. Holding max
  // to at least min keeps the width from going negative, which glScissor rejects.
  const Vec2 min = glm::clamp(glm::round(clip->position), Vec2(0), picture.size);
  const Vec2 max = glm::clamp(glm::round(clip->Max()), min, picture.size);
  glScissor(Truncate(picture.position.x + min.x), Truncate(picture.position.y + min.y),
            Truncate(max.x - min.x), Truncate(max.y - min.y));
}

}  // namespace

InterfacePass::InterfacePass()
    : _plain(kVertexStage, kFragmentStage),
      _textured(kVertexStage, kFragmentStage, "#define TEXTURED\n") {}

void InterfacePass::Draw(const Batch2D& batch, const Rect& picture, DrawCounts& counts) {
  if (batch.Runs().empty()) return;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // The source is added as it stands, so its colour must already be multiplied by its alpha.
  // Colour with zero alpha purely adds.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  _indices.Fill(batch.Indices());
  _vertices.Fill(batch.Vertices());
  FeedAttribute<Vertex2D>(0, 2, GL_FLOAT, offsetof(Vertex2D, position));
  FeedAttribute<Vertex2D>(1, 2, GL_FLOAT, offsetof(Vertex2D, uv));
  FeedAttribute<Vertex2D>(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex2D, color));
  for (GpuProgram* program : {&_plain, &_textured}) {
    program->Use();
    glUniform2f(program->Uniform("u_pictureSize"), picture.size.x, picture.size.y);
  }

  for (const Batch2D::Run& run : batch.Runs()) {
    (run.texture ? _textured : _plain).Use();
    if (run.texture) run.texture->Bind(Texture::Wrap::Clamp);
    ClipTo(run.clip, picture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(run.firstIndex * sizeof(uint32_t)));
    counts.AddCall(run.indexCount);
  }
  // Left on, the last run's box would also cut later clears and draws.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace vantor
