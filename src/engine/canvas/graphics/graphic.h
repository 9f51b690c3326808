#pragma once

#include "engine/canvas/graphics/canvas_drawable.h"
#include "engine/canvas/rect_transform.h"

namespace vantor {

// Something with a colour that fills its node's rectangle and may catch pointers there.
class Graphic : public Component, public ICanvasDrawable {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const { return _color.a; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  // Holds for a transparent graphic too. Images do by default, labels do not.
  bool TakesInput() const { return _takesInput; }
  void SetTakesInput(bool takesInput) { _takesInput = takesInput; }

  RectTransform& GetRect() const;

  void Describe(Fields& fields) override;

 protected:
  explicit Graphic(bool takesInput) : _takesInput(takesInput) {}

 private:
  Color _color = kWhite;
  bool _takesInput;
  mutable Ref<RectTransform> _rect;
};

}  // namespace vantor
