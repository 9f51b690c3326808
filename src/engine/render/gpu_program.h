#pragma once

#include <string_view>

#include "engine/render/gpu_object.h"

namespace vantor {

// A compiled pair of shader stages. Needs a graphics context.
class GpuProgram {
 public:
  // Both sources are GLSL ES 3.00 without the version line; `defines` goes before each. Throws
  // InvalidOperationError with the compiler's message.
  GpuProgram(std::string_view vertex, std::string_view fragment, std::string_view defines = "");

  void Use();
  // -1 for a uniform that the program does not use.
  int Uniform(const char* name);

 private:
  GpuObject _program{GpuObject::Kind::Program};
};

}  // namespace vantor
