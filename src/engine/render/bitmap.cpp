/*
 * Keeps a picture as rows of four-channel pixels, reads and writes it as PNG through stb, and
 * prepares it for drawing by premultiplying, halving or flipping it. Pixel's own conversions do
 * the work for single colours.
 */
#include "engine/render/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/core/errors.h"

namespace vantor {

namespace {

constexpr int kChannels = sizeof(Pixel);

// The added half rounds to the nearest byte, so 0.5 gives 128.
uint8_t ToByte(float channel) { return Truncate<uint8_t>(channel * 255 + 0.5f); }

// Adding 127 rounds to the nearest: channel 200 at alpha 128 gives 25727 / 255, which is 100.
uint8_t Scaled(int channel, int alpha) {
  return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

}  // namespace

Pixel Pixel::From(Color color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// Most pixels of a picture are opaque or clear, and the scaling costs more than the test.
Pixel Pixel::Premultiplied() const {
  if (a == 255) return *this;
  if (a == 0) return {};
  return {Scaled(r, a), Scaled(g, a), Scaled(b, a), a};
}

Bitmap::Bitmap(glm::ivec2 size, Pixel fill) : size(size) {
  if (size.x < 0 || size.y < 0) throw ArgumentError("A bitmap cannot have a negative size");
  // The cast comes before the product, which could overflow an int.
  pixels.assign(static_cast<size_t>(size.x) * size.y, fill);
}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes) {
  glm::ivec2 size;
  // The pointer frees stb's buffer on each way out, even if making the bitmap throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, kChannels),
      stbi_image_free);
  if (!decoded) return std::nullopt;

  Bitmap bitmap(size);
  std::memcpy(bitmap.pixels.data(), decoded.get(), bitmap.pixels.size() * kChannels);
  return bitmap;
}

std::string Bitmap::EncodePng() const {
  const auto append = [](void* target, void* data, int length) {
    static_cast<std::string*>(target)->append(static_cast<const char*>(data), length);
  };
  std::string bytes;
  if (!stbi_write_png_to_func(append, &bytes, size.x, size.y, kChannels, pixels.data(), 0)) {
    throw InvalidOperationError("The bitmap cannot be encoded");
  }
  return bytes;
}

size_t Bitmap::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= size.x || y >= size.y) {
    throw OutOfRangeError("The pixel lies outside the bitmap");
  }
  // Rows follow one another without gaps: in a bitmap 10 wide, x 3 and y 2 give 23.
  return static_cast<size_t>(y) * size.x + x;
}

// The copy is a temporary, so this calls the overload below, which works in place, and not itself.
Bitmap Bitmap::Premultiplied() const& { return Bitmap(*this).Premultiplied(); }

Bitmap Bitmap::Premultiplied() && {
  for (Pixel& pixel : pixels) pixel = pixel.Premultiplied();
  return std::move(*this);
}

// Each pixel is the mean of a 2 by 2 block. An odd last column or row is dropped, so 5 by 3
// becomes 2 by 1. Where a side is 1, its offset is 0 and the same pixels count twice, which keeps
// the reads inside the bitmap.
Bitmap Bitmap::Halved() const {
  Bitmap half(glm::max(size / 2, 1));
  const int right = size.x > 1 ? 1 : 0;
  const int below = size.y > 1 ? size.x : 0;
  Pixel* target = half.pixels.data();
  for (int y = 0; y < half.size.y; ++y) {
    const Pixel* source = &At(0, y * 2);
    for (int x = 0; x < half.size.x; ++x, source += 1 + right) {
      const auto mean = [&](uint8_t Pixel::*channel) {
        const int sum = source[0].*channel + source[right].*channel + source[below].*channel +
                        source[below + right].*channel;
        // Adding 2 rounds to the nearest: 10, 10, 10 and 13 sum to 43 and give 11.
        return static_cast<uint8_t>((sum + 2) / 4);
      };
      *target++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
    }
  }
  return half;
}

void Bitmap::FlipRows() {
  // Stops at half the height, since going on would swap the rows back; an odd middle row stays.
  for (int y = 0; y < size.y / 2; ++y) {
    Pixel* row = &At(0, y);
    std::swap_ranges(row, row + size.x, &At(0, size.y - 1 - y));
  }
}

}  // namespace vantor
