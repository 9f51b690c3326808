/*
 * Owns multisampled colour and depth buffers to draw into in place of the window. Bind comes
 * first, then the drawing, then ResolveToWindow, which copies the colour alone.
 */
#include "engine/render/multisample_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace vantor {

void MultisampleTarget::Bind(glm::ivec2 size, int samples) {
  // Compares the count asked for, not the capped one, so asking for 8 where 4 is the limit does
  // not reallocate on every call.
  if (size != _size || samples != _samples) {
    _size = size;
    _samples = samples;
    Allocate();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
}

void MultisampleTarget::ResolveToWindow() {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void MultisampleTarget::Allocate() {
  // Samples resolve only into their own format.
  GLint windowAlphaBits = 0;
  // The alpha bits are those of the bound framebuffer, so the window must be bound for the query.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_ALPHA_BITS, &windowAlphaBits);
  GLint maxSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);

  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  const auto attach = [&](GLenum place, GpuObject& buffer, GLenum format) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(_samples, maxSamples), format,
                                     _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer.Name());
  };
  attach(GL_COLOR_ATTACHMENT0, _color, windowAlphaBits > 0 ? GL_RGBA8 : GL_RGB8);
  attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24);
}

}  // namespace vantor
