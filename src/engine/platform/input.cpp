/*
 * Turns what is fed between frames into a state that BeginFrame sets once per frame. The Feed
 * methods only queue; BeginFrame ages the pointers of the last frame, applies the queued changes
 * in order until one has to wait, then takes over keys, text and wheel. PointersFor sorts pointers
 * into the game's list or the overlay's, and ReachesGame decides which keys the game may see.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace vantor {

namespace {

void CarryOver(std::vector<Pointer>& pointers) {
  // Released pointers were kept for one frame so that the release could be seen. As they go here,
  // wasReleased needs no reset below.
  std::erase_if(pointers, [](const Pointer& pointer) { return !pointer.isDown; });
  for (Pointer& pointer : pointers) {
    pointer.wasPressed = false;
    pointer.delta = {};
  }
}

}  // namespace

void Input::FeedPress(Vec2 position, int id) {
  _fedPointers.push_back({Action::Press, id, position});
}

void Input::FeedMove(Vec2 position, int id) {
  _fedPointers.push_back({Action::Move, id, position});
}

void Input::FeedRelease(Vec2 position, int id) {
  _fedPointers.push_back({Action::Release, id, position});
}

void Input::FeedKey(Key key, bool isDown) {
  if (key != Key::None) _fedKeys.push_back({key, isDown});
}

void Input::BeginFrame() {
  _wasCaptured = _captures > 0;
  _areKeysOverlaid = _overlay && _overlay->TakesKeys();
  CarryOver(_pointers);
  CarryOver(_overlayPointers);
  auto change = _fedPointers.begin();
  while (change != _fedPointers.end() && Apply(*change)) ++change;
  _fedPointers.erase(_fedPointers.begin(), change);

  _keysPressed.reset();
  // A key that goes down and up between two frames reads as pressed, but not as down.
  for (const auto& [key, isDown] : _fedKeys) {
    if (isDown) _keysPressed.set(Index(key));
    _keysDown[Index(key)] = isDown;
  }
  _fedKeys.clear();

  _text = std::exchange(_fedText, {});
  _wheel = std::exchange(_fedWheel, 0);
  // Comes after the pointer changes, which may have moved the mouse.
  _isWheelOverlaid = _wheel != 0 && _overlay && _overlay->Covers(_mousePosition);
}

bool Input::Apply(const PointerChange& change) {
  std::vector<Pointer>& pointers = PointersFor(change);
  const auto pointer = std::find_if(pointers.begin(), pointers.end(),
                                    [&](const Pointer& other) { return other.id == change.id; });
  if (pointer != pointers.end()) {
    // For a press and release fed together, the press shows in this frame; the release, and all
    // that is queued behind it, waits for the next.
    if (pointer->wasPressed || pointer->wasReleased) return false;
    pointer->delta += change.position - pointer->position;
    pointer->position = change.position;
    pointer->wasReleased = change.action == Action::Release;
    pointer->isDown = !pointer->wasReleased;
  } else if (change.action == Action::Press) {
    const bool isAnotherDown = std::any_of(pointers.begin(), pointers.end(),
                                           [](const Pointer& other) { return other.isDown; });
    // Dropped, not delayed: later moves and the release of this finger find no pointer and change
    // nothing.
    if (isAnotherDown && !_isMultiTouchEnabled) return true;
    pointers.push_back({change.id, change.position, {}, true, true});
  }
  if (change.id == Pointer::kMouse) _mousePosition = change.position;
  return true;
}

std::vector<Pointer>& Input::PointersFor(const PointerChange& change) {
  // A pointer already listed keeps its list wherever it moves; only a new one is placed by its
  // position.
  if (std::ranges::count(_pointers, change.id, &Pointer::id) > 0) return _pointers;
  if (std::ranges::count(_overlayPointers, change.id, &Pointer::id) > 0) return _overlayPointers;
  return _overlay && _overlay->Covers(change.position) ? _overlayPointers : _pointers;
}

bool Input::ReachesGame(Key key) const {
  // Relies on the function keys standing last in Key.
  return !IsCaptured() && (!_areKeysOverlaid || key >= Key::F1);
}

}  // namespace vantor
