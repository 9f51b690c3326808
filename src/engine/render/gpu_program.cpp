/*
 * Compiles two GLSL sources, links them into a program and turns a failure into an exception that
 * carries the driver's log. Both constructors go through Link, which handles the defines and the
 * captured outputs. If it throws, the program object is already a complete member, so its
 * destructor still deletes it.
 */
#include "engine/render/gpu_program.h"

#include <GLES3/gl3.h>

#include <string>

#include "engine/core/errors.h"

namespace vantor {

namespace {

void AttachStage(GLuint program, GLenum kind, std::string_view defines, std::string_view source) {
  // GLSL ES wants the version line before anything else, so the defines follow it. The source is
  // joined on directly, so defines must end with a line break.
  const std::string text = "#version 300 es\n" + std::string(defines) + std::string(source);
  const char* characters = text.c_str();
  const GLuint stage = glCreateShader(kind);
  glShaderSource(stage, 1, &characters, nullptr);
  glCompileShader(stage);
  glAttachShader(program, stage);
  // It lives on for as long as it is attached.
  glDeleteShader(stage);

  // The attached stage still exists after the delete call, so its status and log can be read. On
  // failure it goes when the program is deleted.
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(stage, GL_COMPILE_STATUS, &isCompiled);
  if (isCompiled) return;
  // Longer messages are cut to 1023 characters and a terminating zero.
  char message[1024] = {};
  glGetShaderInfoLog(stage, sizeof message, nullptr, message);
  throw InvalidOperationError(std::string("A shader does not compile: ") + message);
}

}  // namespace

GpuProgram::GpuProgram(std::string_view vertex, std::string_view fragment,
                       std::string_view defines) {
  Link(vertex, fragment, defines, {});
}

GpuProgram::GpuProgram(std::string_view vertex, std::string_view fragment,
                       std::initializer_list<const char*> captured) {
  Link(vertex, fragment, "", captured);
}

void GpuProgram::Link(std::string_view vertex, std::string_view fragment, std::string_view defines,
                      std::initializer_list<const char*> captured) {
  const GLuint program = _program.Name();
  AttachStage(program, GL_VERTEX_SHADER, defines, vertex);
  AttachStage(program, GL_FRAGMENT_SHADER, defines, fragment);
  if (captured.size() > 0) {
    // The list takes effect only at the next link, so it must be set before glLinkProgram.
    // Interleaving puts one vertex's outputs side by side: a vec4 and a vec2 take 24 bytes per
    // vertex.
    glTransformFeedbackVaryings(program, static_cast<GLsizei>(captured.size()), captured.begin(),
                                GL_INTERLEAVED_ATTRIBS);
  }
  glLinkProgram(program);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return;
  char message[1024] = {};
  glGetProgramInfoLog(program, sizeof message, nullptr, message);
  throw InvalidOperationError(std::string("A shader does not link: ") + message);
}

// The sources are not kept. After ForgetAll the name would be that of a new, empty program, so a
// GpuProgram has to be constructed again for a new context.
void GpuProgram::Use() { glUseProgram(_program.Name()); }

// The driver looks the name up on each call.
int GpuProgram::Uniform(const char* name) { return glGetUniformLocation(_program.Name(), name); }

}  // namespace vantor
