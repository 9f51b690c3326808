#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/event.h"

namespace vantor {

// A phone's vibration motor. Whatever drives the hardware, or a test, listens to OnVibrate.
class Vibrator {
 public:
  struct Pattern {
    // Milliseconds, off and on by turns.
    std::vector<int64_t> durations;
    // The index to repeat from; -1 plays once.
    int32_t repeat = -1;

    bool operator==(const Pattern&) const = default;
  };

  void Vibrate(int64_t milliseconds) { Vibrate({0, milliseconds}, -1); }
  void Vibrate(std::vector<int64_t> durations, int32_t repeat) {
    OnVibrate.Raise({std::move(durations), repeat});
  }

  Event<const Pattern&> OnVibrate;
};

}  // namespace vantor
