/*
 * Looks up the node's rectangle on first use and keeps it, and names the fields content can set.
 */
#include "engine/canvas/graphics/graphic.h"

#include "engine/content/content.h"

namespace vantor {

RectTransform& Graphic::GetRect() const {
  if (!_rect) _rect = RectTransform::Of(GetNode());
  return *_rect;
}

void Graphic::Describe(Fields& fields) {
  fields("color", _color);
  fields("takesInput", _takesInput);
}

}  // namespace vantor
