#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/wait.h"

namespace vantor {

template <class T = void>
class Task;

namespace detail {

struct TaskRoot;

struct PromiseBase {
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept {
      return handle.promise().Next();
    }
    void await_resume() noexcept {}
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { error = std::current_exception(); }

  // What runs after this coroutine: its caller, unless the task was cancelled meanwhile.
  std::coroutine_handle<> Next() const noexcept;

  TaskRoot* root = nullptr;
  std::coroutine_handle<> caller;
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  Task<T> get_return_object();
  void return_value(T value) { result.emplace(std::move(value)); }

  std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
  Task<> get_return_object();
  void return_void() {}
};

}  // namespace detail

// A coroutine on the frame loop. It starts when it is handed to a TaskScope or awaited by another
// task, and then runs at once up to its first wait. Coroutines take their arguments by value and
// are never capturing lambdas.
template <class T>
class [[nodiscard]] Task {
 public:
  using promise_type = detail::Promise<T>;

  Task() = default;
  explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
  Task(Task&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  Task& operator=(Task other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~Task() {
    if (_handle) _handle.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(_handle); }

  bool await_ready() const { return false; }
  template <class Promise>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
    _handle.promise().root = caller.promise().root;
    _handle.promise().caller = caller;
    return _handle;
  }
  T await_resume() {
    if (_handle.promise().error) std::rethrow_exception(_handle.promise().error);
    if constexpr (!std::is_void_v<T>) return std::move(*_handle.promise().result);
  }

 private:
  friend struct detail::TaskRoot;

  std::coroutine_handle<promise_type> _handle;
};

template <class T>
Task<T> detail::Promise<T>::get_return_object() {
  return Task<T>(std::coroutine_handle<Promise>::from_promise(*this));
}

inline Task<> detail::Promise<void>::get_return_object() {
  return Task<>(std::coroutine_handle<Promise>::from_promise(*this));
}

// Names one started task. Dropping the handle does not end the task.
class TaskHandle {
 public:
  TaskHandle() = default;

  bool IsRunning() const;
  void Cancel();

 private:
  friend class TaskScope;

  std::weak_ptr<detail::TaskRoot> _root;
};

// Owns running tasks and ends them with itself; declare it after everything they use. A cancelled
// task is unwound where it waits, and nothing after that wait runs. A task that cancels itself runs
// on to its next wait. An exception ends its task and is logged.
class TaskScope {
 public:
  TaskScope() = default;
  TaskScope(const TaskScope&) = delete;
  TaskScope& operator=(const TaskScope&) = delete;
  ~TaskScope() { CancelAll(); }

  TaskHandle Run(Task<> task);
  // Cancels what the scope is running, then runs the task.
  TaskHandle Restart(Task<> task);
  void CancelAll();

  bool IsRunning() const;

 private:
  std::vector<std::shared_ptr<detail::TaskRoot>> _roots;
};

// Runs the tasks side by side and ends when the last has; then throws the first one's exception.
Task<> WhenAll(std::vector<Task<>> tasks);

// The frame loop's side of tasks: resumes due waits in the order they began.
namespace Scheduler {
void Resume(WaitPhase phase);
void Clear();
}  // namespace Scheduler

}  // namespace vantor
