#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace vantor {

class CanvasGroup;
class Graphic;
class Image;
class Label;
class RectTransform;

// What an animation set can move, scale or tint.
class ITweenable {
 public:
  virtual ~ITweenable() = default;

  virtual Ref<vantor::Image> Image() const = 0;
  virtual Ref<Label> Text() const = 0;
  virtual Ref<vantor::Graphic> Graphic() const = 0;
  virtual Ref<RectTransform> Rect() const = 0;
  virtual Ref<CanvasGroup> Group() const = 0;
  virtual bool IsText() const = 0;
  virtual bool IsGraphic() const = 0;
  virtual std::string Name() const = 0;
};

// A whole view, which has no graphic, or one graphic of it.
class KzTweenable final : public ITweenable {
 public:
  explicit KzTweenable(RectTransform& rect);
  explicit KzTweenable(vantor::Graphic& graphic);

  Ref<vantor::Image> Image() const override;
  Ref<Label> Text() const override;
  Ref<Label> TextRich() const { return Text(); }
  Ref<vantor::Graphic> Graphic() const override { return _graphic; }
  Ref<RectTransform> Rect() const override { return _rect; }
  Ref<CanvasGroup> Group() const override { return _group; }
  bool IsText() const override { return !Image(); }
  bool IsGraphic() const override { return static_cast<bool>(_graphic); }
  std::string Name() const override;

  // That of the node's canvas group when it has one, else of the graphic's colour.
  float Alpha() const;
  void SetAlpha(float alpha) const;

 private:
  Ref<RectTransform> _rect;
  Ref<CanvasGroup> _group;
  Ref<vantor::Graphic> _graphic;
};

// The anchored position, with the node's local depth as z.
Vec3 AnchoredPosition3D(const RectTransform& rect);
void SetAnchoredPosition3D(RectTransform& rect, Vec3 position);

}  // namespace vantor
