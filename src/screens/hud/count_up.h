#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace vantor {

class Label;

struct CountUpPace {
  float startDelay;
  float stepDelay;
  int32_t step;
  // Shown when the start delay is over.
  const char* zero;
};

// Counts a label from 1 up to the amount, and leaves it alone for an amount of 0 or less.
Task<> CountUp(Ref<Label> label, int32_t amount, CountUpPace pace);

}  // namespace vantor
