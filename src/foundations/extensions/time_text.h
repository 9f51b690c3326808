#pragma once

#include <cstdint>
#include <string>

#include "engine/core/time.h"

// Durations are seconds, and their fractions are dropped.
namespace vantor::ExtensionMethods {

// At least two digits.
std::string TimeFormat(int32_t value);

// "01:05", or "01:01:05" from an hour on. These three count a negative duration as 0.
std::string ToTime(double value);
// The two largest units with their translated labels: "1h 02m".
std::string ToTimeFull(double value);
// The same, but that below an hour only the minutes show.
std::string ToMinutesFull(double value);

// The time of day, "09:05:00".
std::string GetTimeString(const DateTime& dateTime);

// At most periodsCount of days, hours, minutes and seconds, each with its unit's plural form.
std::string GetTimeString(int64_t value, int32_t periodsCount = 4, bool shortening = false,
                          bool showZeros = false, bool alwaysTwoDigits = true, bool dots = false,
                          bool secondsOnly = false, bool spaceAfterNumber = false);
// The same with colons in place of the units.
std::string GetDigitTimeString(int32_t value, int32_t periodsCount = 4, bool showZeros = false,
                               bool alwaysTwoDigits = true);

}  // namespace vantor::ExtensionMethods
