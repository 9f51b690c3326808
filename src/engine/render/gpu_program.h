#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/render/gpu_object.h"

namespace vantor {

// A compiled pair of shader stages. Needs a graphics context.
class GpuProgram {
 public:
  // Both sources are GLSL ES 3.00 without the version line; `defines` goes before each. Throws
  // InvalidOperationError with the compiler's message.
  GpuProgram(std::string_view vertex, std::string_view fragment, std::string_view defines = "");
  // Also writes the named outputs of the vertex stage, one after another, into the buffer that
  // transform feedback is given.
  GpuProgram(std::string_view vertex, std::string_view fragment,
             std::initializer_list<const char*> captured);

  void Use();
  // -1 for a uniform that the program does not use.
  int Uniform(const char* name);

 private:
  void Link(std::string_view vertex, std::string_view fragment, std::string_view defines,
            std::initializer_list<const char*> captured);

  GpuObject _program{GpuObject::Kind::Program};
};

}  // namespace vantor
