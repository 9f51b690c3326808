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

// Something drawn above the whole game, canvases included, that takes input away from it.
class IInputOverlay {
 public:
  virtual ~IInputOverlay() = default;

  // A pointer that goes down here is the overlay's until it is lifted.
  virtual bool Covers(Vec2 position) const = 0;
  // While it does, the game gets the function keys only.
  virtual bool TakesKeys() const = 0;
};

// What the player is doing in this frame. The window, or a test, feeds it between frames. A press
// and a release that arrive together are spread over two frames, so both are seen.
class Input : public EngineOwned<Input> {
 public:
  // The pointers that are down or were released in this frame, oldest first.
  const std::vector<Pointer>& Pointers() const { return IsCaptured() ? _noPointers : _pointers; }
  Vec2 MousePosition() const { return _mousePosition; }
  float Wheel() const { return _isWheelOverlaid ? 0 : _wheel; }

  bool IsKeyDown(Key key) const { return ReachesGame(key) && IsRawKeyDown(key); }
  bool WasKeyPressed(Key key) const { return ReachesGame(key) && WasRawKeyPressed(key); }
  const std::string& TypedText() const { return _text; }

  // While captured, pointers and keys read as idle, and only the canvases see the pointers. The
  // capture lasts to the end of the frame, so the tap that ends it goes no further.
  void BeginCapture() { ++_captures; }
  void EndCapture() { --_captures; }
  bool IsCaptured() const { return _captures > 0 || _wasCaptured; }
  const std::vector<Pointer>& CanvasPointers() const { return _pointers; }

  // The overlay's side. It must take itself off before it ends. Raw keys are never withheld.
  void SetOverlay(const IInputOverlay* overlay) { _overlay = overlay; }
  const std::vector<Pointer>& OverlayPointers() const { return _overlayPointers; }
  float OverlayWheel() const { return _isWheelOverlaid ? _wheel : 0; }
  bool IsRawKeyDown(Key key) const { return _keysDown[Index(key)]; }
  bool WasRawKeyPressed(Key key) const { return _keysPressed[Index(key)]; }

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
  std::vector<Pointer>& PointersFor(const PointerChange& change);
  bool ReachesGame(Key key) const;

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

  const IInputOverlay* _overlay = nullptr;
  std::vector<Pointer> _overlayPointers;
  bool _isWheelOverlaid = false;
  bool _areKeysOverlaid = false;

  std::vector<PointerChange> _fedPointers;
  std::vector<KeyChange> _fedKeys;
  std::string _fedText;
  float _fedWheel = 0;
};

}  // namespace vantor
