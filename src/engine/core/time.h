#pragma once

#include <compare>
#include <cstdint>

namespace vantor {

enum class Clock {
  Scaled,    // game time: follows the time scale, and a stall counts only up to the catch-up cap
  Unscaled,  // the sum of the frames' durations
  Real,      // also moves within a frame, unless a test has set the clock
};

// A moment as a calendar shows it. Months and days count from 1.
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;

  // Seconds since 1970-01-01 00:00:00 of the same calendar; no time zone is applied.
  static DateTime FromSeconds(double seconds);
  double ToSeconds() const;

  auto operator<=>(const DateTime&) const = default;
};

// The only source of time, so that a test can set the date and step frames. All in seconds.
namespace Time {

inline constexpr float kFixedStep = 0.02f;
// The most game time that one frame makes up for after a stall.
inline constexpr float kMaxCatchUp = 1.0f / 3.0f;

// The frame's scaled duration, or the fixed step inside one.
float Delta();
float UnscaledDelta();
int64_t Frame();
bool IsInFixedStep();
// How far the frame is past the last fixed step, from 0 to 1.
float StepFraction();

// Since the engine started.
double Now(Clock clock = Clock::Scaled);
// Forgives the rounding that summing frames brings, so that 60 frames of 1/60 make a second.
bool HasReached(double moment, Clock clock = Clock::Scaled);

float Scale();
void SetScale(float scale);

// Seconds since 1970-01-01 00:00:00 universal time.
double UnixNow();
DateTime UtcNow();
DateTime LocalNow();

// Replaces the machine's clocks with ones that only frames advance, starting from this date.
void SetClock(double unixSeconds, double utcOffsetSeconds = 0);

// The frame loop's side.
void Reset();
void BeginFrame(float elapsed);
// False when the frame has no further step to take.
bool BeginFixedStep();
void EndFixedStep();

}  // namespace Time

}  // namespace vantor
