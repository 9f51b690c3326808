/*
 * Flattens the trees under the root canvases into one list that painting and hit testing both
 * read. Each node gets its own copy of the parent's item, folds in its canvas, group, control and
 * clip, and passes the result down, so siblings do not affect one another.
 */
#include "engine/canvas/canvas_item.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/control.h"
#include "engine/canvas/graphics/canvas_drawable.h"
#include "engine/canvas/rect_clip.h"
#include "engine/canvas/rect_transform.h"
#include "engine/platform/screen.h"
#include "engine/render/particle_system.h"
#include "engine/scene/node.h"

namespace vantor {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.position, b.position);
  // Rectangles that do not meet get size zero, not a negative one: 0 to 10 against 20 to 30 gives
  // max(10 - 20, 0) = 0.
  return {min, glm::max(glm::min(a.Max(), b.Max()) - min, 0.0f)};
}

template <class T>
T* FindEnabled(const Node& node) {
  T* component = node.GetComponent<T>().Get();
  return component && component->IsEnabled() ? component : nullptr;
}

void Collect(Node& node, CanvasItem item, std::vector<CanvasItem>& items) {
  if (!node.IsActive()) return;
  if (const auto canvas = node.GetComponent<Canvas>()) {
    // A disabled canvas hides its whole subtree, while a disabled group, control or clip is merely
    // ignored.
    if (!canvas->IsEnabled()) return;
    item.sortingOrder = canvas->SortingOrder().value_or(item.sortingOrder);
  }
  if (const auto* group = FindEnabled<CanvasGroup>(node)) {
    item.tint.a *= group->Alpha();
    item.blocksInput &= group->BlocksInput();
  }
  if (const auto* control = FindEnabled<Control>(node)) item.tint = item.tint * control->Tint();

  item.node = &node;
  for (int i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    if (!component.IsEnabled()) continue;
    item.drawable = dynamic_cast<ICanvasDrawable*>(&component);
    item.particles = dynamic_cast<const ParticleSystem*>(&component);
    if (item.drawable || (item.particles && item.particles->IsInInterface())) items.push_back(item);
  }

  // Narrowed after the node's own items are stored, so the clip cuts the children but not what is
  // on this node.
  if (FindEnabled<RectClip>(node)) {
    item.clip = Intersect(item.clip, RectTransform::Of(node)->WorldRect());
  }
  for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), item, items);
}

}  // namespace

std::vector<CanvasItem> CollectCanvasItems(const std::vector<Ref<Canvas>>& canvases) {
  const Rect picture = {Vec2(0), Screen::Current().Size()};
  std::vector<CanvasItem> items;
  for (const Ref<Canvas>& canvas : canvases) {
    // Nested canvases are reached from their root; starting from them too would collect their
    // items twice.
    if (!canvas->IsRoot()) continue;
    Collect(canvas->GetNode(), {.clip = picture, .scaleFactor = canvas->ScaleFactor()}, items);
  }
  // Must be stable, so that items of equal order stay in hierarchy order.
  std::ranges::stable_sort(items, {}, &CanvasItem::sortingOrder);
  return items;
}

}  // namespace vantor
