/*
 * Advances the engine's clocks from one shared state and turns seconds into calendar dates and
 * back. BeginFrame adds a frame's duration to the scaled and unscaled sums; BeginFixedStep then
 * pays 0.02 s steps out of the unstepped remainder, and EndFixedStep must follow each one it
 * grants. Between those two calls Delta and the scaled Now answer for the step, not the frame.
 * After SetClock, dates and the real clock follow the summed frames until Reset.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/core/math.h"
#include "engine/platform/system_clock.h"

namespace vantor {

namespace {

constexpr double kTolerance = 1e-6;
// The years 1 and 9999.
constexpr double kEarliestDate = -62135596800;
constexpr double kLatestDate = 253402300799;

struct SetDate {
  double unixAtStart;
  double utcOffset;
};

struct Clocks {
  int64_t frame = 0;
  float scale = 1;
  float delta = 0;
  float unscaledDelta = 0;
  double scaled = 0;
  double unscaled = 0;
  // Game time that the fixed steps have yet to take.
  double unstepped = 0;
  bool isInFixedStep = false;
  double steadyAtStart = 0;
  std::optional<SetDate> setDate;
};

Clocks clocks;

}  // namespace

DateTime DateTime::FromSeconds(double seconds) {
  using namespace std::chrono;
  const double bounded = Clamp(seconds, kEarliestDate, kLatestDate);
  // Rounding to whole milliseconds comes before the split, so 59.9996 s carries into the next
  // minute instead of showing a second 60.
  const sys_time<milliseconds> moment(milliseconds(Truncate<int64_t>(RoundEven(bounded * 1000))));
  // Floors rather than truncates, so that -1 s is 23:59:59 on 1969-12-31 and the time of day is
  // never negative.
  const sys_days midnight = floor<days>(moment);
  const year_month_day date(midnight);
  const hh_mm_ss time(moment - midnight);
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()),
          static_cast<int>(time.seconds().count()),
          static_cast<int>(time.subseconds().count())};
}

double DateTime::ToSeconds() const {
  const std::chrono::sys_days midnight = std::chrono::year(year) / month / day;
  const auto days = static_cast<double>(midnight.time_since_epoch().count());
  return days * 86400 + hour * 3600.0 + minute * 60.0 + second + millisecond / 1000.0;
}

namespace Time {

float Delta() { return clocks.isInFixedStep ? kFixedStep : clocks.delta; }

float UnscaledDelta() { return clocks.unscaledDelta; }

int64_t Frame() { return clocks.frame; }

bool IsInFixedStep() { return clocks.isInFixedStep; }

float StepFraction() { return Clamp01(static_cast<float>(clocks.unstepped / kFixedStep)); }

double Now(Clock clock) {
  // The sum already holds the whole frame, so a step takes off what is still unstepped. In a first
  // frame of 0.05 s the two steps read 0.02 and 0.04.
  if (clock == Clock::Scaled) return clocks.scaled - (clocks.isInFixedStep ? clocks.unstepped : 0);
  if (clock == Clock::Unscaled || clocks.setDate) return clocks.unscaled;
  return SystemClock::Steady() - clocks.steadyAtStart;
}

bool HasReached(double moment, Clock clock) { return Now(clock) + kTolerance >= moment; }

float Scale() { return clocks.scale; }

void SetScale(float scale) { clocks.scale = std::max(scale, 0.0f); }

double UnixNow() {
  return clocks.setDate ? clocks.setDate->unixAtStart + clocks.unscaled : SystemClock::Unix();
}

DateTime UtcNow() { return DateTime::FromSeconds(UnixNow()); }

DateTime LocalNow() {
  const double offset = clocks.setDate ? clocks.setDate->utcOffset : SystemClock::UtcOffset();
  return DateTime::FromSeconds(UnixNow() + offset);
}

void SetClock(double unixSeconds, double utcOffsetSeconds) {
  // Takes off the time already summed, so that UnixNow gives exactly unixSeconds at this moment.
  clocks.setDate = SetDate{unixSeconds - clocks.unscaled, utcOffsetSeconds};
}

// Every other field returns to its default, the set date included, so SetClock has to come after
// this.
void Reset() { clocks = {.steadyAtStart = SystemClock::Steady()}; }

void BeginFrame(float elapsed) {
  ++clocks.frame;
  clocks.unscaledDelta = elapsed;
  clocks.unscaled += elapsed;
  // The cap applies before the scale: a 2 s stall at scale 2 adds 0.667 s of game time, but 2 s
  // unscaled.
  clocks.delta = std::min(elapsed, kMaxCatchUp) * clocks.scale;
  clocks.scaled += clocks.delta;
  clocks.unstepped += clocks.delta;
}

bool BeginFixedStep() {
  if (clocks.unstepped + kTolerance < kFixedStep) return false;
  clocks.unstepped -= kFixedStep;
  clocks.isInFixedStep = true;
  return true;
}

void EndFixedStep() { clocks.isInFixedStep = false; }

}  // namespace Time

}  // namespace vantor
