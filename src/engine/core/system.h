#pragma once

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace vantor {

// A part of the engine that the frame loop drives. The hooks stand in the order of a frame.
class System {
 public:
  System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;
  virtual ~System() = default;

  // The window feeds Input here.
  virtual void ReadEvents() {}
  // The frame's input has been read and its time is known.
  virtual void BeginFrame() {}
  // Around the components' fixed update, zero or more times a frame.
  virtual void BeforeFixedUpdate() {}
  virtual void AfterFixedUpdate() {}
  virtual void BeforeUpdate() {}
  // After the components' update and the resumed tasks, before their late update.
  virtual void Animate() {}
  virtual void Layout() {}
  // Only when the engine has something to draw on.
  virtual void Draw() {}
  // After the end-of-frame waits and destruction.
  virtual void EndFrame() {}
};

// Gives static access to the one T that the running engine owns.
template <class T>
class EngineOwned {
 public:
  EngineOwned(const EngineOwned&) = delete;
  EngineOwned& operator=(const EngineOwned&) = delete;

  static bool Exists() { return _current != nullptr; }
  static T& Current() {
    if (!_current) throw InvalidOperationError("The engine has no " + TypeName<T>());
    return static_cast<T&>(*_current);
  }

 protected:
  EngineOwned() {
    if (_current) throw InvalidOperationError("There already is a " + TypeName<T>());
    _current = this;
  }
  ~EngineOwned() { _current = nullptr; }

 private:
  static inline EngineOwned* _current = nullptr;
};

}  // namespace vantor
