#pragma once

#include <map>

#include "engine/canvas/input/pointer_handlers.h"

namespace vantor {

class CanvasSystem;
struct Pointer;

// Follows each pointer from its press to its release and tells the handlers on the canvases.
class PointerRouter {
 public:
  explicit PointerRouter(const CanvasSystem& canvases) : _canvases(canvases) {}

  void Update();

 private:
  struct Gesture {
    PointerEvent event;
    Ref<Node> pressTarget;
    Ref<Node> clickTarget;
    Ref<Node> dragTarget;
    bool isDragging = false;
  };

  void Follow(const Pointer& pointer);
  void Press(const Pointer& pointer);
  void Move(Gesture& gesture, Vec2 position);
  void Release(Gesture gesture, bool mayClick);
  void TurnWheel();

  const CanvasSystem& _canvases;
  std::map<int, Gesture> _gestures;
};

}  // namespace vantor
