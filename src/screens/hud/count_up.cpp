/*
 * Runs a label's number upwards as a coroutine, pausing after each value.
 */
#include "screens/hud/count_up.h"

#include "engine/canvas/text/label.h"

namespace vantor {

Task<> CountUp(Ref<Label> label, int32_t amount, CountUpPace pace) {
  if (amount <= 0) co_return;
  co_await WaitSeconds(pace.startDelay);
  label->SetText(pace.zero);
  for (int64_t shown = 1; shown <= amount; shown += pace.step) {
    label->SetText(std::to_string(shown));
    co_await WaitSeconds(pace.stepDelay);
  }
  // Steps can overshoot the amount: 9 in steps of 3 shows 1, 4, 7 and then 9 here.
  label->SetText(std::to_string(amount));
}

}  // namespace vantor
