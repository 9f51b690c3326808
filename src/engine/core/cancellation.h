#pragma once

#include <initializer_list>
#include <memory>

#include "engine/core/time.h"

namespace vantor {

// Thrown by a wait whose token was cancelled. It ends the task silently unless the task catches
// it, and is no std::exception, so that a handler of errors lets it pass.
struct TaskCancelled {};

// Tells whether its source has been cancelled. The default token never is.
class CancellationToken {
 public:
  bool IsCancelled() const;

 private:
  friend class CancellationSource;
  struct State;

  std::shared_ptr<State> _state;
};

// For a task that has to notice its cancellation or time out. To simply end a task, cancel its
// TaskScope or TaskHandle.
class CancellationSource {
 public:
  CancellationSource();

  // A source that also counts as cancelled once any of the tokens is.
  static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

  const CancellationToken& Token() const { return _token; }
  bool IsCancelled() const { return _token.IsCancelled(); }

  void Cancel();
  void CancelAfter(float seconds, Clock clock = Clock::Scaled);

 private:
  CancellationToken _token;
};

}  // namespace vantor
