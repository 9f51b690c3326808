/*
 * Holds a picture in main memory and passes it to OpenGL when it is bound. A texture made from a
 * bitmap keeps a premultiplied copy and has mipmaps; a change is written into that copy, and the
 * next Bind uploads every level again. A texture made from a size alone has one level and queues
 * its changes, which the next Bind uploads in order. The update methods make no OpenGL calls
 * themselves, so they can run before there is a context.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <atomic>
#include <bit>

#include "engine/content/content.h"

namespace vantor {

namespace {

void Upload(int level, glm::ivec2 corner, const Bitmap& bitmap) {
  glTexSubImage2D(GL_TEXTURE_2D, level, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RGBA,
                  GL_UNSIGNED_BYTE, bitmap.pixels.data());
}

// Versions come from one atomic counter shared by all textures, so two textures never show the
// same one, even when they are made on different threads.
uint64_t NextVersion() {
  static std::atomic<uint64_t> last = 0;
  return ++last;
}

bool CoversWholly(const Bitmap& bitmap) {
  return std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
}

// Counts the halvings down to a single texel, going by the longer side: 256 by 64 gives 9 levels,
// and 5 by 3 gives 3 (5, 2, 1).
int MipmapLevels(glm::ivec2 size) {
  return std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)));
}

}  // namespace

// A missing file gives null, while a file that does not decode throws.
std::shared_ptr<Texture> Texture::LoadAsset(const std::string& path) {
  const auto bytes = Content::ReadFile(path, ".png");
  if (!bytes) return nullptr;
  auto bitmap = Bitmap::DecodePng(*bytes);
  if (!bitmap) throw ContentError(path + ".png: is not a PNG picture");
  return std::make_shared<Texture>(std::move(*bitmap));
}

std::shared_ptr<Texture> Texture::CreateTarget(glm::ivec2 size) {
  return std::make_shared<Texture>(size);
}

Texture::Texture(glm::ivec2 size) : _size(size), _version(NextVersion()) {}

// Opacity is read from the bitmap before it is moved into _picture. This relies on _isOpaque being
// declared ahead of _picture, since members are initialized in order of declaration.
Texture::Texture(Bitmap bitmap)
    : _size(bitmap.size),
      _version(NextVersion()),
      _isOpaque(CoversWholly(bitmap)),
      _picture(std::move(bitmap)) {
  for (Pixel& pixel : _picture.pixels) pixel = pixel.Premultiplied();
}

void Texture::Update(glm::ivec2 corner, const Bitmap& pixels) {
  UpdatePremultiplied(corner, pixels.Premultiplied());
}

void Texture::UpdatePremultiplied(glm::ivec2 corner, const Bitmap& pixels) {
  if (pixels.pixels.empty()) return;
  const glm::ivec2 end = corner + pixels.size;
  // Checked before anything is written, so a change that throws leaves the version, the opacity
  // and the pixels as they were.
  if (corner.x < 0 || corner.y < 0 || end.x > _size.x || end.y > _size.y) {
    throw OutOfRangeError("The pixels do not fit into the texture");
  }
  _version = NextVersion();
  // Opacity can only be lost. Painting over a transparent spot later does not bring it back,
  // because only the new pixels are looked at.
  _isOpaque = _isOpaque && CoversWholly(pixels);
  if (!HasMipmaps()) return _changes.push_back({corner, pixels});

  for (int y = 0; y < pixels.size.y; ++y) {
    std::copy_n(&pixels.At(0, y), pixels.size.x, &_picture.At(corner.x, corner.y + y));
  }
  _isPictureStale = true;
}

void Texture::UpdateCoverage(glm::ivec2 corner, glm::ivec2 size,
                             std::span<const uint8_t> coverage) {
  Bitmap white(size, {255, 255, 255});
  if (coverage.size() < white.pixels.size()) throw OutOfRangeError("The coverage is too short");
  for (size_t i = 0; i < white.pixels.size(); ++i) white.pixels[i].a = coverage[i];
  Update(corner, white);
}

// The order matters: storage must exist before an upload, and Allocate marks a kept picture stale
// so that the next step fills it.
void Texture::Bind(Wrap wrap) {
  const bool isNew = !_texture.IsMade();
  glBindTexture(GL_TEXTURE_2D, _texture.Name());
  if (isNew) Allocate();
  if (std::exchange(_isPictureStale, false)) UploadPicture();
  for (const auto& [corner, pixels] : std::exchange(_changes, {})) Upload(0, corner, pixels);
  // The wrap mode is stored in the texture object, so it is set again only when it differs or the
  // object is new.
  if (!isNew && wrap == _wrap) return;

  _wrap = wrap;
  const GLint mode = wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

void Texture::BindAsTarget() {
  // Whatever is drawn next changes the pixels, so each binding as a target counts as a change.
  _version = NextVersion();
  const bool isNew = !_framebuffer.IsMade();
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
  glViewport(0, 0, _size.x, _size.y);
  if (!isNew) return;

  // Gives the texture its storage before it is attached to the framebuffer.
  Bind(Wrap::Clamp);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Name(), 0);
  glBindRenderbuffer(GL_RENDERBUFFER, _depth.Name());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _size.x, _size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Name());
}

void Texture::Allocate() {
  glTexStorage2D(GL_TEXTURE_2D, HasMipmaps() ? MipmapLevels(_size) : 1, GL_RGBA8, _size.x, _size.y);
  // Blending two levels would double the software renderer's work.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  HasMipmaps() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  _isPictureStale = HasMipmaps();
  if (HasMipmaps()) return;

  // New storage has undefined contents. Clearing it row by row needs a bitmap of only one row.
  const Bitmap clearRow({_size.x, 1});
  for (int y = 0; y < _size.y; ++y) Upload(0, {0, y}, clearRow);
}

// The smaller levels are made here, since the software renderer would compile a shader to do it.
void Texture::UploadPicture() {
  Upload(0, {}, _picture);
  Bitmap smaller;
  for (int level = 1; level < MipmapLevels(_size); ++level) {
    smaller = (level == 1 ? _picture : smaller).Halved();
    Upload(level, {}, smaller);
  }
}

}  // namespace vantor
