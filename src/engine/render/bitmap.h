#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace vantor {

// A colour in four bytes.
struct Pixel {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  static Pixel From(Color color);
  Color ToColor() const;
  // The form that drawing works in: the channels scaled by alpha.
  Pixel Premultiplied() const;

  bool operator==(const Pixel&) const = default;
};

// A picture in memory, its rows from the top down.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Pixel fill = {});

  // Empty for bytes that are no PNG.
  static std::optional<Bitmap> DecodePng(std::string_view bytes);
  std::string EncodePng() const;

  // Throws OutOfRangeError.
  Pixel& At(int x, int y) { return pixels[IndexOf(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels[IndexOf(x, y)]; }
  size_t IndexOf(int x, int y) const;

  Bitmap Premultiplied() const&;
  Bitmap Premultiplied() &&;
  // Half as wide and high, each pixel the mean of four.
  Bitmap Halved() const;
  // Upside down, as the graphics context reads back its rows, from the bottom up.
  void FlipRows();

  glm::ivec2 size;
  std::vector<Pixel> pixels;
};

}  // namespace vantor
