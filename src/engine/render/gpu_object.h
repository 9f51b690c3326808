#pragma once

#include <cstdint>

namespace vantor {

// Owns one object of the graphics context and makes it on first use. It may outlive the context,
// as an asset that someone still holds does; it then reads as not made.
class GpuObject {
 public:
  enum class Kind { Buffer, Framebuffer, Program, Renderbuffer, Texture };

  explicit GpuObject(Kind kind) : _kind(kind) {}
  GpuObject(const GpuObject&) = delete;
  GpuObject& operator=(const GpuObject&) = delete;
  ~GpuObject();

  bool IsMade() const { return _name != 0 && _context == _currentContext; }
  uint32_t Name();

  // The context has gone, and every object with it.
  static void ForgetAll() { ++_currentContext; }

 private:
  static inline int _currentContext = 0;

  Kind _kind;
  uint32_t _name = 0;
  int _context = 0;
};

}  // namespace vantor
