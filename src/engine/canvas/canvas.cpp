/*
 * Keeps a root canvas as large as the screen, and enters enabled canvases in the list that
 * CanvasSystem lays out, paints and hit-tests. Root status and scale are looked up through the
 * parents at each call, so they follow a node that moves in the tree.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/canvas_scaler.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/content/content.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Canvas);

namespace {

Ref<Canvas> CanvasAbove(const Canvas& canvas) {
  const Ref<Node> parent = canvas.GetNode().Parent();
  return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}

}  // namespace

bool Canvas::IsRoot() const { return !CanvasAbove(*this); }

float Canvas::ScaleFactor() const {
  // A scaler on a nested canvas has no effect, since the canvas above answers first.
  if (const auto above = CanvasAbove(*this)) return above->ScaleFactor();
  const auto scaler = GetNode().GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFactor() : 1;
}

void Canvas::FitToScreen() {
  if (!IsRoot()) return;
  Node& node = GetNode();
  const Vec2 screen = Screen::Current().Size();
  const float scale = ScaleFactor();
  const auto rect = RectTransform::Of(node);
  rect->SetSize(screen / scale);

  // Position is in pixels, size in layout units: at scale 2, a 1080 by 1920 screen gives a size of
  // 540 by 960, and a pivot of 0.5 the position (540, 960).
  const Vec3 position(screen * rect->Pivot(), 0);
  if (node.Position() != position) node.SetPosition(position);
  if (node.LocalScale() != Vec3(scale)) node.SetLocalScale(Vec3(scale));
}

void Canvas::Describe(Fields& fields) { fields("sortingOrder", _sortingOrder); }

// Also on waking, since the components below wake before any is enabled and may ask for sizes.
void Canvas::HandleWake() { FitToScreen(); }

void Canvas::HandleEnable() { CanvasSystem::Current()._canvases.emplace_back(this); }

void Canvas::HandleDisable() { std::erase(CanvasSystem::Current()._canvases, this); }

}  // namespace vantor
