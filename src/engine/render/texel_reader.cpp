/*
 * Reads a texture's colour at each vertex into a buffer on the GPU, by running a vertex stage over
 * the vertices as points and capturing its output with transform feedback.
 */
#include "engine/render/texel_reader.h"

#include "engine/render/draw_list.h"
#include "engine/render/scene_program.h"
#include "engine/render/texture.h"

namespace vantor {

namespace {

// The level is given outright, as a vertex stage has no derivatives to choose one by.
constexpr std::string_view kVertexStage = R"(
uniform sampler2D u_texture;
layout(location = 2) in vec2 a_uv;
out vec4 v_texel;

void main() {
  v_texel = textureLod(u_texture, a_uv, 0.0);
  gl_Position = vec4(0.0);
})";

constexpr std::string_view kFragmentStage = R"(
precision mediump float;
out vec4 o_color;

void main() { o_color = vec4(0.0); })";

}  // namespace

TexelReader::TexelReader() : _program(kVertexStage, kFragmentStage, {"v_texel"}) {}

void TexelReader::Read(Texture& texture, GpuBuffer& vertices, size_t vertexCount,
                       GpuBuffer& texels) {
  texels.Allocate(vertexCount * sizeof(Vec4));
  _program.Use();
  texture.Bind(Texture::Wrap::Repeat);
  vertices.Bind();
  for (GLuint i = 0; i < SceneProgram::kAttributeCount; ++i) glDisableVertexAttribArray(i);
  FeedAttribute<SceneVertex>(SceneProgram::kUv, 2, GL_FLOAT, offsetof(SceneVertex, uv));

  glEnable(GL_RASTERIZER_DISCARD);
  glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, texels.Name());
  glBeginTransformFeedback(GL_POINTS);
  // Points keep the vertices' order, so texel 7 belongs to vertex 7.
  glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(vertexCount));
  glEndTransformFeedback();
  // Unbound here, so that the buffer can then serve as a vertex attribute.
  glBindBufferBase(GL_TRANSFORM_FEEDBACK_BUFFER, 0, 0);
  glDisable(GL_RASTERIZER_DISCARD);
  glDisableVertexAttribArray(SceneProgram::kUv);
}

}  // namespace vantor
