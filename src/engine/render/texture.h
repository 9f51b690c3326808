#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/content/authored.h"
#include "engine/render/bitmap.h"
#include "engine/render/gpu_object.h"

namespace vantor {

// A picture to draw with. Texture coordinates run from (0, 0) at its upper left corner to (1, 1).
// It reaches the graphics context when it is first drawn, so it also works without one.
class Texture : public Asset {
 public:
  enum class Wrap { Clamp, Repeat };

  // From "<path>.png".
  static std::shared_ptr<Texture> LoadAsset(const std::string& path);
  // For a camera to draw into.
  static std::shared_ptr<Texture> CreateTarget(glm::ivec2 size);

  // Transparent, to be filled in piece by piece and drawn at about its own size.
  explicit Texture(glm::ivec2 size);
  // Stays smooth however small it is drawn.
  explicit Texture(Bitmap bitmap);

  glm::ivec2 Size() const { return _size; }
  // Differs between textures, and changes whenever the pixels do.
  uint64_t Version() const { return _version; }
  // Whether every pixel covers wholly. A texture that starts transparent never is.
  bool IsOpaque() const { return _isOpaque; }

  // Replace the pixels from `corner`, their upper left. Coverage is a byte for each pixel, row by
  // row, and becomes white of that alpha. All throw OutOfRangeError for what does not fit.
  void Update(glm::ivec2 corner, const Bitmap& pixels);
  void UpdatePremultiplied(glm::ivec2 corner, const Bitmap& pixels);
  void UpdateCoverage(glm::ivec2 corner, glm::ivec2 size, std::span<const uint8_t> coverage);

  // These need a graphics context.
  void Bind(Wrap wrap);
  void BindAsTarget();

 private:
  struct Change {
    glm::ivec2 corner;
    Bitmap pixels;
  };

  bool HasMipmaps() const { return !_picture.pixels.empty(); }
  void Allocate();
  void UploadPicture();

  glm::ivec2 _size;
  uint64_t _version;
  bool _isOpaque = false;
  // Only a texture with mipmaps keeps its pixels, premultiplied. Any other holds a change just
  // until it is next bound.
  Bitmap _picture;
  bool _isPictureStale = false;
  std::vector<Change> _changes;
  Wrap _wrap = Wrap::Repeat;

  GpuObject _texture{GpuObject::Kind::Texture};
  GpuObject _framebuffer{GpuObject::Kind::Framebuffer};
  GpuObject _depth{GpuObject::Kind::Renderbuffer};
};

}  // namespace vantor
