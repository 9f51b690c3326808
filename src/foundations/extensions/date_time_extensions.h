#pragma once

#include "engine/core/time.h"

// A time stamp is the seconds since 1970-01-01 00:00:00 universal time.
namespace vantor {

namespace DateTimeExtensions {

inline constexpr DateTime EpochStart = {};

// Held still for 0.01 s of game time, so that all timers of a frame see the same moment.
double CurrentTime();

double GetTimestamp(const DateTime& universalDate);
// In the device's local time.
DateTime ToDateTime(double seconds);
// How many seconds local time is ahead of universal time at present.
double UtcOffset();

}  // namespace DateTimeExtensions

namespace ExtensionMethods {
using DateTimeExtensions::CurrentTime;
}

}  // namespace vantor
