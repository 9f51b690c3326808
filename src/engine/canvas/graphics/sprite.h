#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/canvas/insets.h"
#include "engine/content/authored.h"
#include "engine/render/bitmap.h"

namespace vantor {

class Texture;

// A picture for an Image: "<path>.png", with its nine-slice border in "<path>.json" if it has one.
// One pixel is one unit of layout.
class Sprite : public Asset {
 public:
  static std::shared_ptr<Sprite> LoadAsset(const std::string& path);
  // From the bytes of a PNG file. Throws FormatError.
  static std::shared_ptr<Sprite> FromBytes(std::string_view bytes);
  // Shows the whole texture, as it is at the time of drawing; for example a camera's.
  static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture);

  // The last part of its resource path.
  std::string Name() const;
  Vec2 Size() const { return _size; }
  const Insets& Border() const { return _border; }

  // A sprite has either a texture or pixels.
  const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
  // Decoded anew on each call: the atlas asks once, and most sprites are not in view at all.
  Bitmap Pixels() const;
  // Unique among the sprites of this launch.
  uint32_t Id() const { return _id; }

  void Describe(Fields& fields) override;

 private:
  static uint32_t NextId();

  uint32_t _id = NextId();
  Vec2 _size;
  Insets _border;
  std::string _png;
  std::shared_ptr<Texture> _texture;
};

}  // namespace vantor
