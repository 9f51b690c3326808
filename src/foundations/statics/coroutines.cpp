/*
 * Runs routines on this component and remembers each sender's latest handle, so that a stop or a
 * new start can cancel it. Queued starts wait in a list that HandleUpdate drains through the same
 * StartStaticCoroutine.
 */
#include "foundations/statics/coroutines.h"

#include <utility>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace vantor {

VANTOR_CONTENT_TYPE(Coroutines);

void Coroutines::StopStaticCoroutine(const void* sender) {
  if (_gameObject) StopRemembered(sender);
}

void Coroutines::StartStaticCoroutineQueued(const void* sender, Task<> routine, Callback callback) {
  _queue.emplace_back(sender, CoroutineBinder{std::move(routine), std::move(callback)});
}

TaskHandle Coroutines::StartStaticCoroutine(const void* sender, Task<> routine) {
  // Once the host is destroyed, the routine is dropped unstarted and the caller gets an empty
  // handle.
  if (_isGone) return {};

  StopRemembered(sender);
  // Forgets the finished routines of all senders, or the map would grow with every new sender.
  std::erase_if(_coroutines, [](const auto& entry) { return !entry.second.IsRunning(); });
  const TaskHandle started = StartRoutine(std::move(routine));
  _coroutines[sender] = started;
  return started;
}

void Coroutines::Describe(Fields& fields) { fields("gameObject", _gameObject); }

void Coroutines::HandleWake() {
  if (!_gameObject) _gameObject = &GetNode();
}

void Coroutines::HandleUpdate() {
  // What a callback queues waits for the next frame.
  for (auto& [sender, binder] : std::exchange(_queue, {})) {
    // Of two starts queued by one sender, the second cancels the first in this same pass.
    const TaskHandle started = StartStaticCoroutine(sender, std::move(binder.routine));
    if (binder.callback) binder.callback(started);
  }
}

void Coroutines::StopRemembered(const void* sender) {
  const auto remembered = _coroutines.find(sender);
  if (remembered != _coroutines.end()) StopStaticCoroutine(remembered->second);
}

}  // namespace vantor
