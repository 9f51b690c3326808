#include "engine/canvas/graphics/sprite.h"

#include "engine/content/content.h"
#include "engine/render/texture.h"

namespace vantor {

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& path) {
  const auto bytes = Content::ReadFile(path, ".png");
  if (!bytes) return nullptr;

  std::shared_ptr<Sprite> sprite;
  try {
    sprite = FromBytes(*bytes);
  } catch (const FormatError& error) {
    throw ContentError(path + ".png: " + error.what());
  }
  if (const auto json = Content::ReadJson(path)) {
    Fields::Read(Source(*json, path + ".json"), *sprite);
  }
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string_view bytes) {
  auto pixels = Bitmap::DecodePng(bytes);
  if (!pixels) throw FormatError("Not a PNG image");

  const auto sprite = std::make_shared<Sprite>();
  sprite->_size = pixels->size;
  sprite->_pixels = std::move(*pixels);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->_size = Require(texture).Size();
  sprite->_texture = std::move(texture);
  return sprite;
}

std::string Sprite::Name() const { return AssetPath().substr(AssetPath().rfind('/') + 1); }

void Sprite::Describe(Fields& fields) { fields("border", _border); }

uint32_t Sprite::NextId() {
  static uint32_t lastId = 0;
  return ++lastId;
}

}  // namespace vantor
