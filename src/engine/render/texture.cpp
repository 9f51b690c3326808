#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

#include "engine/content/content.h"

namespace vantor {

namespace {

void UploadRows(int level, const Bitmap& bitmap, int firstRow, int endRow) {
  glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow, bitmap.size.x, endRow - firstRow, GL_RGBA,
                  GL_UNSIGNED_BYTE, &bitmap.At(0, firstRow));
}

int MipmapLevels(glm::ivec2 size) {
  return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
}

}  // namespace

std::shared_ptr<Texture> Texture::LoadAsset(const std::string& path) {
  const auto bytes = Content::ReadFile(path, ".png");
  if (!bytes) return nullptr;
  auto bitmap = Bitmap::DecodePng(*bytes);
  if (!bitmap) throw ContentError(path + ".png: is not a PNG picture");
  return std::make_shared<Texture>(std::move(*bitmap));
}

std::shared_ptr<Texture> Texture::CreateTarget(glm::ivec2 size) {
  const std::shared_ptr<Texture> target(new Texture());
  target->_size = size;
  return target;
}

Texture::Texture(glm::ivec2 size) : _size(size), _pixels(size) {}

Texture::Texture(Bitmap bitmap)
    : _size(bitmap.size), _pixels(std::move(bitmap)), _hasMipmaps(true) {
  for (Pixel& pixel : _pixels.pixels) pixel = pixel.Premultiplied();
}

void Texture::Update(glm::ivec2 corner, const Bitmap& pixels) {
  UpdatePremultiplied(corner, pixels.Premultiplied());
}

void Texture::UpdatePremultiplied(glm::ivec2 corner, const Bitmap& pixels) {
  if (pixels.pixels.empty()) return;
  const glm::ivec2 end = corner + pixels.size;
  if (corner.x < 0 || corner.y < 0 || end.x > _pixels.size.x || end.y > _pixels.size.y) {
    throw OutOfRangeError("The pixels do not fit into the texture");
  }

  for (int y = 0; y < pixels.size.y; ++y) {
    std::copy_n(&pixels.At(0, y), pixels.size.x, &_pixels.At(corner.x, corner.y + y));
  }
  _firstChangedRow = _endChangedRow > 0 ? std::min(_firstChangedRow, corner.y) : corner.y;
  _endChangedRow = std::max(_endChangedRow, end.y);
}

void Texture::UpdateCoverage(glm::ivec2 corner, glm::ivec2 size,
                             std::span<const uint8_t> coverage) {
  Bitmap white(size, {255, 255, 255});
  if (coverage.size() < white.pixels.size()) throw OutOfRangeError("The coverage is too short");
  for (size_t i = 0; i < white.pixels.size(); ++i) white.pixels[i].a = coverage[i];
  Update(corner, white);
}

void Texture::Bind(Wrap wrap) {
  const bool isNew = !_texture.IsMade();
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  if (isNew) Allocate();
  if (_endChangedRow > 0) UploadChangedRows();
  if (!isNew && wrap == _wrap) return;

  _wrap = wrap;
  const GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void Texture::BindAsTarget() {
  const bool isNew = !_framebuffer.IsMade();
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glViewport(0, 0, _size.x, _size.y);
  if (!isNew) return;

  Bind(Wrap::Clamp);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _size.x, _size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
}

void Texture::Allocate() {
  glTexStorage2D(GL_TEXTURE_2D, _hasMipmaps ? MipmapLevels(_size) : 1, GL_RGBA8, _size.x, _size.y);
  // Blending two levels would double the software renderer's work.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  _hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  _firstChangedRow = 0;
  _endChangedRow = _pixels.size.y;
}

// The smaller levels are made here, since the software renderer would compile a shader to do it.
void Texture::UploadChangedRows() {
  UploadRows(0, _pixels, _firstChangedRow, std::exchange(_endChangedRow, 0));
  if (!_hasMipmaps) return;

  Bitmap smaller;
  for (int level = 1; level < MipmapLevels(_size); ++level) {
    smaller = (level == 1 ? _pixels : smaller).Halved();
    UploadRows(level, smaller, 0, smaller.size.y);
  }
}

}  // namespace vantor
