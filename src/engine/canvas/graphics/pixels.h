#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <string_view>
#include <vector>

namespace vantor {

// A picture in memory: premultiplied RGBA, with the top row first.
struct Pixels {
  glm::ivec2 size;
  std::vector<glm::u8vec4> data;

  // Of a PNG or JPEG file's bytes. Both throw FormatError.
  static glm::ivec2 Measure(std::string_view bytes);
  static Pixels Decode(std::string_view bytes);

  // Beyond the edges, the edges go on.
  glm::u8vec4 At(int x, int y) const;

  Pixels Halved() const;
  // With a frame one pixel wide, either transparent or repeating the edges.
  Pixels Framed(bool repeatsEdges) const;
};

}  // namespace vantor
