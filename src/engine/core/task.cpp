/*
 * Runs coroutines as tasks on the frame loop. TaskScope::Run wraps a task in a TaskRoot and
 * continues it at once; when it meets a Wait, Suspend records which coroutine to resume and puts
 * the root in the list of that phase, where Scheduler::Resume finds it once the wait is due. Scope
 * and list share ownership of the root, so one that has ended may stay in either, marked as over,
 * until a later pass drops it.
 */
#include "engine/core/task.h"

#include <algorithm>

#include "engine/core/log.h"

namespace vantor {

namespace detail {

// One started task: its outermost coroutine, and where it is waiting.
struct TaskRoot : std::enable_shared_from_this<TaskRoot> {
  explicit TaskRoot(Task<> started) : task(std::move(started)), next(task._handle) {
    task._handle.promise().root = this;
  }

  // The caller keeps the root alive through these.
  void Continue() {
    wait = nullptr;
    isOnStack = true;
    next.resume();
    isOnStack = false;
    if (task._handle.done()) Report(task._handle.promise().error);
    // isOver without done means that the task was cancelled while it ran, when End could only set
    // the flag. It has suspended by now, so its coroutines can be destroyed.
    if (task._handle.done() || isOver) End();
  }

  // The condition may cancel this very task. isOnStack makes End hold back until the call has
  // returned, since the Wait being asked would otherwise be destroyed under it.
  bool IsDue() {
    isOnStack = true;
    const bool isDue = wait->IsDue();
    isOnStack = false;
    if (isOver) End();
    return isDue && !isOver;
  }

  // A coroutine cannot be destroyed from inside itself; it is once it has suspended.
  void End() {
    isOver = true;
    if (isOnStack) return;
    wait = nullptr;
    task = {};
  }

  static void Report(const std::exception_ptr& error) {
    if (!error) return;
    try {
      std::rethrow_exception(error);
    } catch (const TaskCancelled&) {
    } catch (const std::exception& exception) {
      Log::Exception(exception);
    }
  }

  Task<> task;
  std::coroutine_handle<> next;
  Wait* wait = nullptr;
  bool isOnStack = false;
  bool isOver = false;
};

std::coroutine_handle<> PromiseBase::Next() const noexcept {
  // The noop handle returns control to Continue, which then ends the root. The outermost coroutine
  // gets it because it has no caller.
  if (caller && !root->isOver) return caller;
  return std::noop_coroutine();
}

}  // namespace detail

namespace {

using Roots = std::vector<std::shared_ptr<detail::TaskRoot>>;

Roots& Waiting(WaitPhase phase) {
  static Roots update;
  static Roots endOfFrame;
  return phase == WaitPhase::Update ? update : endOfFrame;
}

Task<> KeepError(Task<> task, std::exception_ptr* firstError) {
  try {
    co_await task;
  } catch (...) {
    // Keeping the exception here hides it from TaskRoot::Report, so WhenAll can throw it to its
    // own caller instead of having it logged. Later ones are dropped.
    if (!*firstError) *firstError = std::current_exception();
  }
}

}  // namespace

Wait::Wait(WaitPhase phase, CancellationToken token, std::function<bool()> condition)
    : _phase(phase),
      _frameBegun(Time::Frame()),
      _token(std::move(token)),
      _condition(std::move(condition)) {}

void Wait::await_resume() const {
  if (_error) std::rethrow_exception(_error);
  if (_token.IsCancelled()) throw TaskCancelled();
}

bool Wait::IsDue() {
  if (_phase == WaitPhase::Update && Time::Frame() == _frameBegun) return false;
  // Cancellation counts as due, so that the coroutine is resumed and await_resume can throw
  // TaskCancelled inside it.
  if (!_condition || _token.IsCancelled()) return true;
  try {
    return _condition();
  } catch (...) {
    // Held for await_resume, so that it is thrown in the coroutine that waits and not in the
    // scheduler's loop.
    _error = std::current_exception();
    return true;
  }
}

void Wait::Suspend(detail::TaskRoot& root, std::coroutine_handle<> handle) {
  root.next = handle;
  root.wait = this;
  Waiting(_phase).push_back(root.shared_from_this());
}

Wait NextFrame(CancellationToken token) { return {WaitPhase::Update, std::move(token)}; }

Wait EndOfFrame(CancellationToken token) { return {WaitPhase::EndOfFrame, std::move(token)}; }

Wait WaitSeconds(float seconds, CancellationToken token) {
  return WaitSeconds(seconds, Clock::Scaled, std::move(token));
}

Wait WaitSeconds(float seconds, Clock clock, CancellationToken token) {
  const double end = Time::Now(clock) + seconds;
  return WaitUntil([end, clock] { return Time::HasReached(end, clock); }, std::move(token));
}

Wait WaitUntil(std::function<bool()> condition, CancellationToken token) {
  return {WaitPhase::Update, std::move(token), std::move(condition)};
}

bool TaskHandle::IsRunning() const {
  const auto root = _root.lock();
  return root && !root->isOver;
}

void TaskHandle::Cancel() {
  if (const auto root = _root.lock()) root->End();
}

TaskHandle TaskScope::Run(Task<> task) {
  TaskHandle handle;
  if (!task) return handle;

  // Without this a scope that is used again and again would keep every finished root.
  std::erase_if(_roots, [](const auto& root) { return root->isOver; });
  const auto root = std::make_shared<detail::TaskRoot>(std::move(task));
  _roots.push_back(root);
  handle._root = root;
  // The task may destroy this scope.
  root->Continue();
  return handle;
}

TaskHandle TaskScope::Restart(Task<> task) {
  CancelAll();
  return Run(std::move(task));
}

void TaskScope::CancelAll() {
  for (const auto& root : std::exchange(_roots, {})) root->End();
}

bool TaskScope::IsRunning() const {
  return std::any_of(_roots.begin(), _roots.end(), [](const auto& root) { return !root->isOver; });
}

Task<> WhenAll(std::vector<Task<>> tasks) {
  std::exception_ptr firstError;
  // Declared after firstError, so that the children, which hold a pointer to it, are ended first
  // if WhenAll itself is destroyed early.
  TaskScope scope;
  for (Task<>& task : tasks) scope.Run(KeepError(std::move(task), &firstError));
  if (scope.IsRunning()) co_await WaitUntil([&scope] { return !scope.IsRunning(); });
  if (firstError) std::rethrow_exception(firstError);
}

void Scheduler::Resume(WaitPhase phase) {
  Roots& waiting = Waiting(phase);
  // Waits that begin meanwhile are appended, and left for the next call.
  for (size_t i = 0, count = waiting.size(); i < count; ++i) {
    // A copy, because a resumed task may append to the list and move its elements.
    const auto root = waiting[i];
    if (!root->isOver && !root->IsDue()) continue;
    // Given up before Continue, which may enter the same root again for its next wait. The gaps
    // are erased after the loop, so indexes stay valid during it.
    waiting[i] = nullptr;
    if (!root->isOver) root->Continue();
  }
  std::erase(waiting, nullptr);
}

void Scheduler::Clear() {
  for (WaitPhase phase : {WaitPhase::Update, WaitPhase::EndOfFrame}) {
    for (const auto& root : std::exchange(Waiting(phase), {})) root->End();
  }
}

}  // namespace vantor
