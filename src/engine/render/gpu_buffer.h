#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <vector>

#include "engine/render/gpu_object.h"

namespace vantor {

// Vertices, instances or indices in the graphics context.
class GpuBuffer {
 public:
  explicit GpuBuffer(GLenum target, GLenum usage) : _target(target), _usage(usage) {}

  bool IsMade() const { return _buffer.IsMade(); }
  GLuint Name() { return _buffer.Name(); }
  void Bind() { glBindBuffer(_target, Name()); }

  // Room for `bytes` that the graphics context is to fill in. Leaves the buffer bound.
  void Allocate(size_t bytes) {
    Bind();
    glBufferData(_target, static_cast<GLsizeiptr>(bytes), nullptr, _usage);
  }

  // Leaves the buffer bound.
  template <class T>
  void Fill(const std::vector<T>& items) {
    Bind();
    glBufferData(_target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), _usage);
  }

 private:
  GLenum _target;
  GLenum _usage;
  GpuObject _buffer{GpuObject::Kind::Buffer};
};

// A place in the bound buffer, in the form that OpenGL takes it.
inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Feeds a shader input from the bound buffer of T. Bytes read as 0 to 1.
template <class T>
void FeedAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(T),
                        BufferOffset(offset));
}

inline void SetCapability(GLenum capability, bool isOn) {
  isOn ? glEnable(capability) : glDisable(capability);
}

}  // namespace vantor
