/*
 * Gives an animation one handle on a whole view or a single graphic, with alpha going to the
 * canvas group if there is one and to the graphic otherwise.
 */
#include "ui/views/kz_tweenable.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/text/label.h"
#include "engine/scene/node.h"

namespace vantor {

KzTweenable::KzTweenable(RectTransform& rect)
    : _rect(&rect), _group(rect.GetNode().GetComponent<CanvasGroup>()) {}

KzTweenable::KzTweenable(vantor::Graphic& graphic) : KzTweenable(graphic.GetRect()) {
  _graphic = &graphic;
}

Ref<Image> KzTweenable::Image() const { return _graphic.As<vantor::Image>(); }

Ref<Label> KzTweenable::Text() const { return _graphic.As<Label>(); }

std::string KzTweenable::Name() const { return _rect->GetNode().Name(); }

// A whole view has no graphic, so it needs a canvas group, present at construction, before its
// alpha is read or set.
float KzTweenable::Alpha() const { return _group ? _group->Alpha() : _graphic->Alpha(); }

void KzTweenable::SetAlpha(float alpha) const {
  if (_group) return _group->SetAlpha(alpha);
  _graphic->SetAlpha(alpha);
}

Vec3 AnchoredPosition3D(const RectTransform& rect) {
  return {rect.AnchoredPosition(), rect.GetNode().LocalPosition().z};
}

void SetAnchoredPosition3D(RectTransform& rect, Vec3 position) {
  rect.SetAnchoredPosition(Vec2(position));
  Node& node = rect.GetNode();
  // x and y are read after the anchored position is set, so that whatever this did to them is kept
  // and just the depth changes.
  node.SetLocalPosition({Vec2(node.LocalPosition()), position.z});
}

}  // namespace vantor
