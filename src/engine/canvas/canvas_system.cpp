/*
 * Takes the interface through a frame: pointers are routed before the update, Layout sizes the
 * trees, and Paint draws them when the render system raises its interface event. Canvases enlist
 * themselves while enabled. Painting and hit testing each collect a fresh item list from them, so
 * no change in the tree has to be announced here. One reads the list forwards and the other
 * backwards, so what is drawn last is hit first.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_item.h"
#include "engine/canvas/graphics/canvas_painter.h"
#include "engine/canvas/graphics/graphic.h"
#include "engine/canvas/input/pointer_router.h"
#include "engine/canvas/layout/layout_controller.h"
#include "engine/canvas/text/font_library.h"
#include "engine/canvas/text/line_breaker.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/scene/node.h"

namespace vantor {

namespace {

void Arrange(const Node& node) {
  for (int i = 0; i < node.ComponentCount(); ++i) {
    Component& component = node.ComponentAt(i);
    auto* controller = dynamic_cast<ILayoutController*>(&component);
    if (controller && component.IsEnabled()) Guarded([controller] { controller->Arrange(); });
  }
}

// Sizes pass down to the children first, and what they make of them comes back up afterwards.
void LayOut(const Node& node) {
  if (!node.IsActive()) return;
  if (const auto rect = node.GetComponent<RectTransform>()) rect->Reconcile();
  Arrange(node);
  if (node.ChildCount() == 0) return;
  for (int i = 0; i < node.ChildCount(); ++i) LayOut(node.Child(i));
  // The second run lets a controller use sizes that its children settled only in their own pass. A
  // leaf has no children to wait for and is done after the first.
  Arrange(node);
}

}  // namespace

CanvasSystem::CanvasSystem()
    : _fonts(std::make_unique<FontLibrary>()),
      _lineBreaks(std::make_unique<LineBreaker>(Platform::Current().Locale().language)),
      _router(std::make_unique<PointerRouter>(*this)),
      _atlas(std::make_unique<CanvasAtlas>()),
      _drawing(RenderSystem::Current().OnDrawInterface.Add(this, &CanvasSystem::Paint)) {}

// Defined here because the types behind the unique_ptr members are only declared in the header and
// must be complete to be destroyed.
CanvasSystem::~CanvasSystem() = default;

Ref<Node> CanvasSystem::HitTest(Vec2 position) const {
  const std::vector<CanvasItem> items = CollectCanvasItems(_canvases);
  for (auto item = items.rbegin(); item != items.rend(); ++item) {
    const auto* graphic = dynamic_cast<const Graphic*>(item->drawable);
    // An item with particles alone has a null drawable, so the cast gives null and it catches no
    // pointer.
    if (!graphic || !graphic->TakesInput() || !item->blocksInput) continue;
    if (item->clip.Contains(position) && graphic->GetRect().ContainsWorldPoint(position)) {
      return item->node;
    }
  }
  return nullptr;
}

void CanvasSystem::BeforeUpdate() { _router->Update(); }

void CanvasSystem::Layout() {
  for (const Ref<Canvas>& canvas : _canvases) {
    if (!canvas->IsRoot()) continue;
    canvas->FitToScreen();
    LayOut(canvas->GetNode());
  }
}

void CanvasSystem::Paint(Batch2D& batch) {
  for (const CanvasItem& item : CollectCanvasItems(_canvases)) {
    // HitTest has no such check, so a group faded to 0 still catches pointers.
    if (item.tint.a <= 0) continue;
    batch.SetClip(item.clip);
    if (item.particles) {
      item.particles->DrawFlat(batch, Mat4(1), item.tint.a);
    } else {
      CanvasPainter painter(item, *_atlas, batch);
      Guarded([&] { item.drawable->Paint(painter); });
    }
  }
  // Lifts the last item's clip, which would otherwise stay set on the batch.
  batch.SetClip(std::nullopt);
}

}  // namespace vantor
