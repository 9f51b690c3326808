#pragma once

#include <memory>

#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/graphics/sprite.h"

namespace vantor {

// An image is sliced when its sprite has a border.
enum class ImageType { Simple, Sliced, Filled };
VANTOR_ENUM(ImageType, Simple, Sliced, Filled);

// The way a filled image grows. The radial ones start from the fill angle.
enum class FillMethod { Right, Left, Up, Down, Clockwise, CounterClockwise };
VANTOR_ENUM(FillMethod, Right, Left, Up, Down, Clockwise, CounterClockwise);

// Shows a sprite tinted by its colour, or without one a plain rectangle.
class Image : public Graphic {
 public:
  Image() : Graphic(true) {}

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
  // Gives the rectangle the sprite's own size.
  void SetNativeSize();

  // Filled when it has a fill method ("fill" in content).
  ImageType Type() const;
  void SetFillMethod(std::optional<FillMethod> method) { _fill = method; }
  // From 0 to 1.
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount);

  void Paint(CanvasPainter& painter) override;
  void Describe(Fields& fields) override;

 private:
  bool HasBorder() const;
  Rect Area() const;

  std::shared_ptr<Sprite> _sprite;
  bool _preserveAspect = false;
  float _borderScale = 1;
  std::optional<FillMethod> _fill;
  float _fillAmount = 1;
  // Degrees clockwise from the top.
  float _fillAngle = 0;
};

}  // namespace vantor
