#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/task.h"

namespace vantor {

struct AdCallbacks;

// Gives up on an ad that the service neither displays nor refuses. Screens hide their buttons until
// they hear the outcome, so the player would otherwise be shut in for good.
class DisplayDeadline {
 public:
  static constexpr float kSeconds = 10;

  DisplayDeadline(AdCallbacks& ads, std::function<void()> giveUp);

  void Start() { _waiting.Restart(Wait()); }
  void Cancel() { _waiting.CancelAll(); }

 private:
  Task<> Wait();

  std::function<void()> _giveUp;

  Subscriptions _subscriptions;
  TaskScope _waiting;
};

}  // namespace vantor
