/*
 * Passes each pointer call straight on to its own event. Since the class implements the press,
 * click and drag handlers together, the search for each of them stops at its node, even if nothing
 * listens to the event concerned. Wheel events are not held up.
 */
#pragma once

#include "engine/canvas/input/pointer_handlers.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace vantor {

// Turns the presses, clicks and drags that reach its node into events. None goes further up.
class EventTrigger : public Component,
                     public IPressHandler,
                     public IClickHandler,
                     public IDragHandler {
 public:
  Event<const PointerEvent&> OnPressed;
  // Comes before OnClicked or OnDragEnded when one release causes both.
  Event<const PointerEvent&> OnReleased;
  Event<const PointerEvent&> OnClicked;
  Event<const PointerEvent&> OnDragBegun;
  // The first one follows OnDragBegun at once, with the same data.
  Event<const PointerEvent&> OnDragged;
  Event<const PointerEvent&> OnDragEnded;

  void OnPointerDown(const PointerEvent& event) override { OnPressed.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { OnReleased.Raise(event); }
  void OnPointerClick(const PointerEvent& event) override { OnClicked.Raise(event); }
  void OnBeginDrag(const PointerEvent& event) override { OnDragBegun.Raise(event); }
  void OnDrag(const PointerEvent& event) override { OnDragged.Raise(event); }
  void OnEndDrag(const PointerEvent& event) override { OnDragEnded.Raise(event); }
};

}  // namespace vantor
