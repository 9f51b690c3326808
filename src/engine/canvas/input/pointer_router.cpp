/*
 * Turns raw pointers into presses, clicks, drags and wheel turns for nodes. A press starts a
 * gesture that fixes its targets; later updates move it, and a release removes it and decides
 * between the end of a drag and a click. Handlers may change the scene or switch canvas input off,
 * so state is checked again between calls.
 */
#include "engine/canvas/input/pointer_router.h"

#include "engine/canvas/canvas_system.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/node.h"

namespace vantor {

namespace {

// A part of the picture's height.
constexpr float kDragThreshold = 0.01f;

template <class Handler>
bool IsListening(const Ref<Component>& component) {
  return component && component->IsActiveAndEnabled() && component.As<Handler>();
}

template <class... Handlers>
Ref<Node> NearestWith(Ref<Node> node) {
  // Having a handler for any one of the kinds is enough. The result is empty if no node up to the
  // root has one.
  for (; node; node = node->Parent()) {
    for (const auto& component : node->GetComponents<Component>()) {
      if ((IsListening<Handlers>(component) || ...)) return node;
    }
  }
  return nullptr;
}

template <class Handler>
void Send(const Ref<Node>& node, void (Handler::*method)(const PointerEvent&),
          const PointerEvent& event) {
  if (!node) return;
  for (const auto& component : node->GetComponents<Component>()) {
    // Checked just before each call, as an earlier handler may have disabled this component.
    if (!IsListening<Handler>(component)) continue;
    Guarded([&] { (*component.As<Handler>().*method)(event); });
  }
}

}  // namespace

void PointerRouter::Update() {
  const std::vector<Pointer>& pointers = Input::Current().CanvasPointers();
  for (const Pointer& pointer : pointers) {
    // Asked for each pointer, since a handler for the one before may have switched input off.
    if (_canvases.TakesInput()) Follow(pointer);
  }

  if (_canvases.TakesInput()) return TurnWheel();
  // Input is off, so every gesture ends without a click. The map is emptied before any handler
  // runs.
  for (const auto& [id, gesture] : std::exchange(_gestures, {})) Release(gesture, false);
}

void PointerRouter::Follow(const Pointer& pointer) {
  if (pointer.wasPressed) Press(pointer);

  const auto found = _gestures.find(pointer.id);
  // A pointer whose press was not followed has no gesture, and is ignored until it is pressed
  // again.
  if (found == _gestures.end()) return;
  Move(found->second, pointer.position);
  // A press and release in the same update still pass through all three steps. Extracting first
  // means the gesture is gone from the map when handlers run.
  if (pointer.wasReleased) Release(_gestures.extract(found).mapped(), true);
}

void PointerRouter::Press(const Pointer& pointer) {
  const Ref<Node> hit = _canvases.HitTest(pointer.position);
  // The targets are sought separately and may be different nodes, or empty. They stay the same
  // until the release.
  Gesture& gesture = _gestures[pointer.id] = {
      .event = {.pointerId = pointer.id,
                .position = pointer.position,
                .pressPosition = pointer.position,
                .pressed = hit},
      .pressTarget = NearestWith<IPressHandler>(hit),
      .clickTarget = NearestWith<IClickHandler>(hit),
      .dragTarget = NearestWith<IDragHandler>(hit),
  };
  Send(gesture.pressTarget, &IPressHandler::OnPointerDown, gesture.event);
}

void PointerRouter::Move(Gesture& gesture, Vec2 position) {
  PointerEvent& event = gesture.event;
  event.delta = position - std::exchange(event.position, position);
  if (event.delta == Vec2(0) || !gesture.dragTarget) return;

  if (!gesture.isDragging) {
    // On a picture 1080 pixels high, a drag begins 10.8 pixels from the press. Returning closer
    // does not end it.
    const float threshold = kDragThreshold * Screen::Current().Size().y;
    if (glm::distance(position, event.pressPosition) < threshold) return;
    gesture.isDragging = true;
    Send(gesture.dragTarget, &IDragHandler::OnBeginDrag, event);
  }
  Send(gesture.dragTarget, &IDragHandler::OnDrag, event);
}

void PointerRouter::Release(Gesture gesture, bool mayClick) {
  const PointerEvent& event = gesture.event;
  Send(gesture.pressTarget, &IPressHandler::OnPointerUp, event);

  // Without a drag target this is never set, so a pointer that strays and comes back can still
  // click.
  if (gesture.isDragging) {
    Send(gesture.dragTarget, &IDragHandler::OnEndDrag, event);
  } else if (mayClick &&
             NearestWith<IClickHandler>(_canvases.HitTest(event.position)) == gesture.clickTarget) {
    Send(gesture.clickTarget, &IClickHandler::OnPointerClick, event);
  }
}

void PointerRouter::TurnWheel() {
  const Input& input = Input::Current();
  if (input.Wheel() == 0) return;
  // The wheel belongs to no gesture, so the pointer id stays -1 and nothing counts as pressed.
  const PointerEvent event = {.position = input.MousePosition(), .wheel = input.Wheel()};
  const Ref<Node> target = NearestWith<IWheelHandler>(_canvases.HitTest(event.position));
  Send(target, &IWheelHandler::OnWheel, event);
}

}  // namespace vantor
