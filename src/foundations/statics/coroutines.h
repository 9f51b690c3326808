#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace vantor {

// Runs routines for plain objects. A sender is only an identity and runs one routine at a time.
// The routine may outlive its sender, so a sender that it uses must stop it when it goes.
class ICoroutines {
 public:
  using Callback = std::function<void(TaskHandle)>;

  virtual ~ICoroutines() = default;

  virtual void StopStaticCoroutine(const void* sender) = 0;
  // Starts in the host's next update and then hands the routine to the callback.
  virtual void StartStaticCoroutineQueued(const void* sender, Task<> routine,
                                          Callback callback = {}) = 0;
  // Stops the sender's previous routine.
  virtual TaskHandle StartStaticCoroutine(const void* sender, Task<> routine) = 0;
};

// A start that waits for the next frame.
struct CoroutineBinder {
  Task<> routine;
  ICoroutines::Callback callback;
};

// The routine host.
class Coroutines : public Component, public ICoroutines {
 public:
  void StopStaticCoroutine(const void* sender) override;
  void StopStaticCoroutine(TaskHandle routine) { routine.Cancel(); }
  void StartStaticCoroutineQueued(const void* sender, Task<> routine,
                                  Callback callback = {}) override;
  TaskHandle StartStaticCoroutine(const void* sender, Task<> routine) override;

  void Describe(Fields& fields) override;

 private:
  void HandleWake() override;
  void HandleUpdate() override;
  void HandleDestroy() override { _isGone = true; }
  void StopRemembered(const void* sender);

  // Senders can stop their routines only while it exists; the host's own node unless authored.
  Ref<Node> _gameObject;
  std::vector<std::pair<const void*, CoroutineBinder>> _queue;
  std::map<const void*, TaskHandle> _coroutines;
  bool _isGone = false;
};

}  // namespace vantor
