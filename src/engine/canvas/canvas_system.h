#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/system.h"

namespace vantor {

class Batch2D;
class Canvas;
class CanvasAtlas;
class EventSystem;
class FontLibrary;
class LineBreaker;
class Node;
class PointerRouter;

// Routes pointer input to the canvases, lays them out and draws them, once in every frame.
class CanvasSystem : public System, public EngineOwned<CanvasSystem> {
 public:
  CanvasSystem();
  ~CanvasSystem() override;

  // The node of the topmost graphic that takes input at this pixel of the picture.
  Ref<Node> HitTest(Vec2 position) const;
  // While any event system is active and enabled.
  bool TakesInput() const { return !_eventSystems.empty(); }

  FontLibrary& Fonts() { return *_fonts; }
  // In the language of the system's locale until the game names its own.
  LineBreaker& LineBreaks() { return *_lineBreaks; }

  void BeforeUpdate() override;
  // May also be called to have sizes and positions right before the frame's own pass.
  void Layout() override;

 private:
  friend class Canvas;
  friend class EventSystem;

  void Paint(Batch2D& batch);

  std::vector<Ref<Canvas>> _canvases;
  std::vector<Ref<EventSystem>> _eventSystems;
  std::unique_ptr<FontLibrary> _fonts;
  std::unique_ptr<LineBreaker> _lineBreaks;
  std::unique_ptr<PointerRouter> _router;
  std::unique_ptr<CanvasAtlas> _atlas;
  Subscription _drawing;
};

}  // namespace vantor
