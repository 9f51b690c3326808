/*
 * Formats a pointer record as text and resets the counters of a held control when a hold begins.
 */
#include "ui/views/kz_pointer_records.h"

#include "engine/content/content.h"
#include "engine/core/text.h"
#include "engine/core/time.h"

namespace vantor {

namespace {

std::string ToText(Vec3 point) {
  return Format("({0:F2}, {1:F2}, {2:F2})", point.x, point.y, point.z);
}

}  // namespace

std::string KzMouseInput::ToString() const {
  return Format("{{Mouse: {0} {1} {2}", button, ToText(current), ToText(start));
}

void KzHoldMode::Activate() {
  intervalSteps = 1;
  curPhase = 0;
  // At step 0, clickPermission grants the click even when ignoreNextClick is set.
  curStep = 0;
  incrementTime = 0;
  threshold = baseThreshold;
  increment = 1;
  lastTime = static_cast<float>(Time::Now(Clock::Real));
}

// Just the settings are listed, since Activate sets the running counters afresh for a hold.
void KzHoldMode::Describe(Fields& fields) {
  fields("ignoreNextClick", ignoreNextClick);
  fields("firstThreshold", firstThreshold);
  fields("baseThreshold", baseThreshold);
  fields("acceleration", acceleration);
  fields("enabled", enabled);
}

}  // namespace vantor
