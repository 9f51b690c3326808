/*
 * Brings a component's wake, enable and disable handlers in line with its own switch and its
 * node's activity.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace vantor {

void Component::SetEnabled(bool isEnabled) {
  if (_isEnabled == isEnabled) return;
  _isEnabled = isEnabled;
  // Before it is attached to a node only the flag changes; Node::Attach calls Refresh later.
  if (_node) Refresh();
}

TaskHandle Component::StartRoutine(Task<> routine) {
  if (_isDestroyed) return {};
  if (_node->IsActiveInHierarchy()) return _routines.Run(std::move(routine));
  Log::Error("A routine cannot start on " + ToString() + ", which is inactive");
  return {};
}

std::string Component::ToString() const {
  return _node ? _node->Name() + " (" + Object::ToString() + ")" : Object::ToString();
}

void Component::Wake() {
  if (_isAwake || _isDestroyed || !_node->IsActiveInHierarchy()) return;
  _isAwake = true;
  Guarded([this] { HandleWake(); });
}

void Component::Refresh() {
  Wake();
  const bool isPresent = _node->IsActiveInHierarchy() && !_isDestroyed;
  // Depends on presence alone, so disabling just the component lets its routines run on.
  if (!isPresent) _routines.CancelAll();

  const bool shouldRun = isPresent && _isEnabled;
  if (_isRunning == shouldRun) return;
  // Set before the handler runs, so that a nested Refresh finds the new state and does not call
  // the handler twice.
  _isRunning = shouldRun;
  if (shouldRun) Scene::Current().Enlist(*this);
  Guarded([&] { shouldRun ? HandleEnable() : HandleDisable(); });
}

}  // namespace vantor
