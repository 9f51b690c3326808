#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/core/enum_table.h"
#include "engine/core/math.h"
#include "engine/core/system.h"

namespace vantor {

enum class Key {
  None,
  Escape,
  Return,
  Backspace,
  Delete,
  Tab,
  Space,
  BackQuote,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};
VANTOR_ENUM(Key, None, Escape, Return, Backspace, Delete, Tab, Space, BackQuote, Left, Right, Up,
            Down, Home, End, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12);

// A finger, or the mouse with its left button. Positions are pixels of the letterboxed picture,
// from its lower left corner.
struct Pointer {
  static constexpr int kMouse = -1;

  int id = kMouse;
  Vec2 position;
  Vec2 delta;
  bool isDown = false;
  bool wasPressed = false;
  bool wasReleased = false;
};

// What the player is doing in this frame. The window, or a test, feeds it between frames. A press
// and a release that arrive together are spread over two frames, so both are seen.
class Input : public EngineOwned<Input> {
 public:
  // The pointers that are down or were released in this frame, oldest first.
  const std::vector<Pointer>& Pointers() const { return IsCaptured() ? _noPointers : _pointers; }
  Vec2 MousePosition() const { return _mousePosition; }
  float Wheel() const { return _wheel; }

  bool IsKeyDown(Key key) const { return !IsCaptured() && _keysDown[Index(key)]; }
  bool WasKeyPressed(Key key) const { return !IsCaptured() && _keysPressed[Index(key)]; }
  const std::string& TypedText() const { return _text; }

  // While captured, pointers and keys read as idle, and only the canvases see the pointers. The
  // capture lasts to the end of the frame, so the tap that ends it goes no further.
  void BeginCapture() { ++_captures; }
  void EndCapture() { --_captures; }
  bool IsCaptured() const { return _captures > 0 || _wasCaptured; }
  const std::vector<Pointer>& CanvasPointers() const { return _pointers; }

  // While it is off, a second finger is ignored.
  bool IsMultiTouchEnabled() const { return _isMultiTouchEnabled; }
  void SetMultiTouchEnabled(bool isEnabled) { _isMultiTouchEnabled = isEnabled; }

  // Takes effect from the next frame.
  void FeedPress(Vec2 position, int id = Pointer::kMouse);
  void FeedMove(Vec2 position, int id = Pointer::kMouse);
  void FeedRelease(Vec2 position, int id = Pointer::kMouse);
  void FeedKey(Key key, bool isDown);
  void FeedText(const std::string& text) { _fedText += text; }
  void FeedWheel(float notches) { _fedWheel += notches; }

  void BeginFrame();

 private:
  enum class Action { Press, Move, Release };

  struct PointerChange {
    Action action;
    int id;
    Vec2 position;
  };

  struct KeyChange {
    Key key;
    bool isDown;
  };

  static size_t Index(Key key) { return static_cast<size_t>(key); }

  // False when the change has to wait for the next frame.
  bool Apply(const PointerChange& change);

  std::vector<Pointer> _pointers;
  Vec2 _mousePosition;
  float _wheel = 0;
  std::bitset<64> _keysDown;
  std::bitset<64> _keysPressed;
  std::string _text;
  bool _isMultiTouchEnabled = true;
  int _captures = 0;
  bool _wasCaptured = false;
  const std::vector<Pointer> _noPointers;

  std::vector<PointerChange> _fedPointers;
  std::vector<KeyChange> _fedKeys;
  std::string _fedText;
  float _fedWheel = 0;
};

}  // namespace vantor
