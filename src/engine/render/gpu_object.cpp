/*
 * Makes an OpenGL object when its name is first asked for and deletes it on destruction, as long
 * as its context is still the current one. ForgetAll raises the context count, which makes
 * existing objects read as not made.
 */
#include "engine/render/gpu_object.h"

#include <GLES3/gl3.h>

namespace vantor {

GpuObject::~GpuObject() {
  // A later context may hand out the same number again, so deleting a stale name could destroy an
  // unrelated object.
  if (!IsMade()) return;
  switch (_kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &_name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &_name);
      break;
    case Kind::Program:
      glDeleteProgram(_name);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &_name);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &_name);
      break;
  }
}

uint32_t GpuObject::Name() {
  if (IsMade()) return _name;
  // An object made in context 0 is made afresh once the count is 1. The new object is empty, so
  // its owner has to fill it again.
  _context = _currentContext;
  switch (_kind) {
    case Kind::Buffer:
      glGenBuffers(1, &_name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &_name);
      break;
    case Kind::Program:
      _name = glCreateProgram();
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &_name);
      break;
    case Kind::Texture:
      glGenTextures(1, &_name);
      break;
  }
  return _name;
}

}  // namespace vantor
