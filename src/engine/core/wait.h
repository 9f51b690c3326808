#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

#include "engine/core/cancellation.h"
#include "engine/core/time.h"

namespace vantor {

namespace detail {
struct TaskRoot;
}

enum class WaitPhase { Update, EndOfFrame };

// What a task awaits; made by the functions below. A wait whose token is cancelled throws
// TaskCancelled at its next chance to resume.
class [[nodiscard]] Wait {
 public:
  Wait(WaitPhase phase, CancellationToken token, std::function<bool()> condition = {});

  bool await_ready() const { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    Suspend(*handle.promise().root, handle);
  }
  void await_resume() const;

  bool IsDue();

 private:
  void Suspend(detail::TaskRoot& root, std::coroutine_handle<> handle);

  WaitPhase _phase;
  int64_t _frameBegun;
  CancellationToken _token;
  std::function<bool()> _condition;
  std::exception_ptr _error;
};

Wait NextFrame(CancellationToken token = {});

// After this frame's drawing; begun in that phase, it resumes in the next frame's.
Wait EndOfFrame(CancellationToken token = {});

// Always lasts at least one frame.
Wait WaitSeconds(float seconds, CancellationToken token = {});
Wait WaitSeconds(float seconds, Clock clock, CancellationToken token = {});

// First tests the condition in the next frame, then once a frame.
Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

}  // namespace vantor
