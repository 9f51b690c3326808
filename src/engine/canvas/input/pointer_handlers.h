#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

// A pointer event goes to the topmost graphic under the pointer, and from there up to the nearest
// node that has enabled handlers for its kind. All of that node's handlers get it.
namespace vantor {

class Node;

// Positions are pixels of the picture, from its lower left corner.
struct PointerEvent {
  int pointerId = -1;
  Vec2 position;
  // Since the pointer's last event.
  Vec2 delta;
  Vec2 pressPosition;
  float wheel = 0;
  // What lay under the pointer when it went down.
  Ref<Node> pressed;
};

// The release goes to the node that got the press, wherever the pointer is by then.
class IPressHandler {
 public:
  virtual ~IPressHandler() = default;

  virtual void OnPointerDown(const PointerEvent& event) = 0;
  virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// A press and a release on the same node, unless a drag began between them.
class IClickHandler {
 public:
  virtual ~IClickHandler() = default;

  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// A drag begins once the pointer has moved a little way from its press.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;

  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

class IWheelHandler {
 public:
  virtual ~IWheelHandler() = default;

  virtual void OnWheel(const PointerEvent& event) = 0;
};

}  // namespace vantor
