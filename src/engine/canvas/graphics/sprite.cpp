#include "engine/canvas/graphics/sprite.h"

#include "engine/canvas/graphics/pixels.h"
#include "engine/content/content.h"

namespace vantor {

std::shared_ptr<Sprite> Sprite::LoadAsset(const std::string& path) {
  auto bytes = Content::ReadFile(path, ".png");
  if (!bytes) return nullptr;

  std::shared_ptr<Sprite> sprite;
  try {
    sprite = FromBytes(std::move(*bytes));
  } catch (const FormatError& error) {
    throw ContentError(path + ".png: " + error.what());
  }
  if (const auto json = Content::ReadJson(path)) {
    Fields::Read(Source(*json, path + ".json"), *sprite);
  }
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromBytes(std::string bytes) {
  const auto sprite = std::make_shared<Sprite>();
  sprite->_size = Pixels::Measure(bytes);
  sprite->_bytes = std::move(bytes);
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture> texture) {
  const auto sprite = std::make_shared<Sprite>();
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
