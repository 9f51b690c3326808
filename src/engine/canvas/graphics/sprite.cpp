/*
 * Makes sprites from files, bytes or textures. For encoded ones only the size is read at first;
 * the bytes are kept and decoded when Pixels is called.
 */
#include "engine/canvas/graphics/sprite.h"

#include <stb_image.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace vantor {

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& path) {
  const auto bytes = Content::ReadFile(path, ".png");
  if (!bytes) return nullptr;

  std::shared_ptr<Sprite> sprite;
  try {
    sprite = FromBytes(*bytes);
  } catch (const FormatError& error) {
    // Bytes alone do not know where they came from, so the path is added here.
    throw ContentError(path + ".png: " + error.what());
  }
  // The JSON is optional; without it the border keeps its default.
  if (const auto json = Content::ReadJson(path)) {
    Fields::Read(Source(*json, path + ".json"), *sprite);
  }
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string_view bytes) {
  glm::ivec2 size;
  if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                             static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) {
    throw FormatError("Not a PNG image");
  }

  const auto sprite = std::make_shared<Sprite>();
  sprite->_size = size;
  sprite->_png = bytes;
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->_size = Require(texture).Size();
  sprite->_texture = std::move(texture);
  return sprite;
}

Bitmap Sprite::Pixels() const {
  if (auto pixels = Bitmap::DecodePng(_png)) return *std::move(pixels);
  // Measuring reads little more than the header, so damage further on shows up only here. A bitmap
  // of the expected size keeps the layout intact.
  Log::Error(AssetPath() + ".png: the picture is damaged");
  return Bitmap(glm::ivec2(_size));
}

// Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path is returned.
std::string Sprite::Name() const { return AssetPath().substr(AssetPath().rfind('/') + 1); }

void Sprite::Describe(Fields& fields) { fields("border", _border); }

uint32_t Sprite::NextId() {
  static uint32_t lastId = 0;
  return ++lastId;
}

}  // namespace vantor
