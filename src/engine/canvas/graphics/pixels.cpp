/*
 * Reads encoded images through stb_image and makes smaller or framed copies of them. Decode
 * multiplies colour by alpha at once, which lets Halved average pixels plainly without transparent
 * ones adding colour.
 */
#include "engine/canvas/graphics/pixels.h"

#include <stb_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/errors.h"

namespace vantor {

namespace {

const stbi_uc* Unsigned(std::string_view bytes) {
  return reinterpret_cast<const stbi_uc*>(bytes.data());
}

[[noreturn]] void ThrowUnreadable() {
  // The reason is that of the latest failure, so this must directly follow the failed call.
  throw FormatError(std::string("The image cannot be read: ") + stbi_failure_reason());
}

}  // namespace

glm::ivec2 Pixels::Measure(std::string_view bytes) {
  glm::ivec2 size;
  if (!stbi_info_from_memory(Unsigned(bytes), bytes.size(), &size.x, &size.y, nullptr)) {
    ThrowUnreadable();
  }
  return size;
}

Pixels Pixels::Decode(std::string_view bytes) {
  Pixels pixels;
  // Four channels are requested whatever the file has, which the steps of four below rely on. The
  // pointer frees the buffer even if the resize throws.
  const std::unique_ptr<stbi_uc[], void (*)(void*)> decoded(
      stbi_load_from_memory(Unsigned(bytes), bytes.size(), &pixels.size.x, &pixels.size.y, nullptr,
                            STBI_rgb_alpha),
      stbi_image_free);
  if (!decoded) ThrowUnreadable();

  pixels.data.resize(static_cast<size_t>(pixels.size.x) * pixels.size.y);
  const stbi_uc* in = decoded.get();
  for (glm::u8vec4& out : pixels.data) {
    // Integer division rounds down: 200 at alpha 128 becomes 100.
    out = {in[0] * in[3] / 255, in[1] * in[3] / 255, in[2] * in[3] / 255, in[3]};
    in += 4;
  }
  return pixels;
}

glm::u8vec4 Pixels::At(int x, int y) const {
  // Needs at least one pixel, as clamp requires a range that is not reversed.
  return data[std::clamp(y, 0, size.y - 1) * size.x + std::clamp(x, 0, size.x - 1)];
}

Pixels Pixels::Halved() const {
  // Odd sizes round up: 5 columns become 3, and the last one counts twice in its average.
  Pixels half = {(size + 1) / 2};
  half.data.reserve(half.size.x * half.size.y);
  for (int y = 0; y < size.y; y += 2) {
    for (int x = 0; x < size.x; x += 2) {
      const glm::ivec4 sum = glm::ivec4(At(x, y)) + glm::ivec4(At(x + 1, y)) +
                             glm::ivec4(At(x, y + 1)) + glm::ivec4(At(x + 1, y + 1));
      // Adding 2 rounds to the nearest value instead of down.
      half.data.emplace_back((sum + 2) / 4);
    }
  }
  return half;
}

Pixels Pixels::Framed(bool repeatsEdges) const {
  Pixels framed = {size + 2};
  framed.data.resize(framed.size.x * framed.size.y, glm::u8vec4(0));
  const int reach = repeatsEdges ? 1 : 0;
  for (int y = -reach; y < size.y + reach; ++y) {
    glm::u8vec4* row = &framed.data[(y + 1) * framed.size.x];
    std::copy_n(&data[std::clamp(y, 0, size.y - 1) * size.x], size.x, row + 1);
    if (!repeatsEdges) continue;
    // Done after the copy, so on the repeated rows this fills the frame's corners too.
    row[0] = row[1];
    row[size.x + 1] = row[size.x];
  }
  return framed;
}

}  // namespace vantor
