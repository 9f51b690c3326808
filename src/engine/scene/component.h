#pragma once

#include <cstdint>
#include <string>

#include "engine/content/authored.h"
#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace vantor {

class Node;

// A piece of behaviour or data on a node. The scene owns it; everyone else holds a Ref. Every
// class that content names or that is copied with its node needs a VANTOR_CONTENT_TYPE.
class Component : public Authored {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *_node; }

  // Authored as "enabled" on any component.
  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  // Between HandleEnable and HandleDisable.
  bool IsActiveAndEnabled() const { return _isRunning; }

  // Routines also end when the node is deactivated. On an inactive node nothing starts, and an
  // error is logged.
  TaskHandle StartRoutine(Task<> routine);
  void StopAllRoutines() { _routines.CancelAll(); }

  std::string ToString() const override;

 protected:
  // Once, when the node is first active in the scene, even if the component is disabled.
  virtual void HandleWake() {}
  virtual void HandleEnable() {}
  // Once, before the first update of any kind.
  virtual void HandleStart() {}
  virtual void HandleDisable() {}
  // Only for a component that has woken. References to its tree are still good here.
  virtual void HandleDestroy() {}

  // For a component that has woken: its node, or one above it, was given another parent.
  virtual void HandleParentChanged() {}
  virtual void HandleLayerChanged() {}

 private:
  friend class Node;
  friend class Scene;

  enum Tick : uint8_t { kFixedTick, kUpdateTick, kLateTick, kTickCount };

  // Not overriding one of these takes the component off that list after its first call.
  virtual void HandleFixedUpdate() { _wantsTick[kFixedTick] = false; }
  virtual void HandleUpdate() { _wantsTick[kUpdateTick] = false; }
  virtual void HandleLateUpdate() { _wantsTick[kLateTick] = false; }

  void Wake();
  // Calls whichever of wake, enable and disable the node's state now asks for.
  void Refresh();

  Node* _node = nullptr;
  bool _isEnabled = true;
  bool _isAwake = false;
  bool _isRunning = false;
  bool _isStarted = false;
  bool _isDestroyed = false;
  bool _wantsTick[kTickCount] = {true, true, true};
  bool _isListed[kTickCount] = {};
  TaskScope _routines;
};

}  // namespace vantor
