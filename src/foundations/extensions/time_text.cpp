/*
 * Turns durations and times of day into text. ToTime, ToTimeFull and ToMinutesFull clamp their
 * input through WholeSeconds, while the two functions that take a periodsCount answer a negative
 * value with a fixed text. Those two split the seconds into four counts and pass JoinUnits a
 * function that writes one unit. JoinUnits decides which units appear.
 */
#include "foundations/extensions/time_text.h"

#include <algorithm>
#include <array>

#include "engine/core/math.h"
#include "engine/core/text.h"
#include "foundations/localization/translate.h"

namespace vantor::ExtensionMethods {
namespace {

constexpr int32_t kMinute = 60;
constexpr int32_t kHour = 60 * kMinute;
constexpr int32_t kDay = 24 * kHour;

// The values index both Counts and the unit keys in GetTimeString, so the order, largest first,
// must match in all three.
enum Unit { kDays, kHours, kMinutes, kSeconds };
using Counts = std::array<int32_t, 4>;

int32_t WholeSeconds(double value) { return std::max(Truncate(value), 0); }

// 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds.
Counts SplitIntoUnits(int32_t seconds) {
  return {seconds / kDay, seconds % kDay / kHour, seconds % kHour / kMinute, seconds % kMinute};
}

std::string CountText(const Counts& counts, int unit, bool alwaysTwoDigits) {
  return alwaysTwoDigits && unit != kDays ? TimeFormat(counts[unit]) : std::to_string(counts[unit]);
}

// Joins the texts of a run of units that starts at the largest one worth showing.
template <class UnitText>
std::string JoinUnits(const Counts& counts, int32_t periodsCount, bool showZeros,
                      UnitText unitText) {
  if (periodsCount < 1 || periodsCount > 4) return {};

  // Leading zero units are passed over, but the search stops at the seconds, so the index stays
  // valid even when all counts are 0.
  int first = kDays;
  while (first < kSeconds && counts[first] == 0) ++first;
  // A single period of zero gives an empty text; with more periods a zero duration still shows its
  // seconds.
  if (periodsCount == 1 && counts[first] == 0) return {};
  // Moves the start back until the full number of periods fits: for 5 seconds and 3 periods it
  // goes from seconds to hours, giving "00:00:05" in digit form.
  if (showZeros) first = std::min(first, kSeconds + 1 - periodsCount);

  std::string text;
  for (int unit = first; unit <= kSeconds && unit < first + periodsCount; ++unit) {
    text += unitText(unit);
  }
  return text;
}

}  // namespace

std::string TimeFormat(int32_t value) { return (value <= 9 ? "0" : "") + std::to_string(value); }

// Hours are not split into days, so 90000 seconds give "25:00:00".
std::string ToTime(double value) {
  const int32_t seconds = WholeSeconds(value);
  const std::string hours = seconds >= kHour ? TimeFormat(seconds / kHour) + ":" : "";
  return hours + TimeFormat(seconds % kHour / kMinute) + ":" + TimeFormat(seconds % kMinute);
}

std::string ToTimeFull(double value) {
  const auto [days, hours, minutes, seconds] = SplitIntoUnits(WholeSeconds(value));
  constexpr std::string_view kPattern = "{0}{1} {2}{3}";
  if (days > 0) {
    return Format(kPattern, days, Translate("label_days"), hours, Translate("label_hours"));
  }
  if (hours > 0) {
    return Format(kPattern, hours, Translate("label_hours"), TimeFormat(minutes),
                  Translate("label_minutes"));
  }
  return Format(kPattern, minutes, Translate("label_minutes"), TimeFormat(seconds),
                Translate("label_seconds"));
}

std::string ToMinutesFull(double value) {
  const int32_t seconds = WholeSeconds(value);
  if (seconds >= kHour) return ToTimeFull(value);
  return std::to_string(seconds / kMinute) + Translate("label_minutes");
}

std::string GetTimeString(const DateTime& dateTime) {
  return TimeFormat(dateTime.hour) + ":" + TimeFormat(dateTime.minute) + ":" +
         TimeFormat(dateTime.second);
}

std::string GetTimeString(int64_t value, int32_t periodsCount, bool shortening, bool showZeros,
                          bool alwaysTwoDigits, bool dots, bool secondsOnly,
                          bool spaceAfterNumber) {
  static constexpr std::array kUnitKeys = {"days", "hours", "minutes", "seconds"};
  const auto seconds = static_cast<int32_t>(value);
  if (seconds < 0) return "<0";

  // With secondsOnly the larger counts are 0 and get skipped, so 90 stays 90 seconds.
  const Counts counts = secondsOnly ? Counts{0, 0, 0, seconds} : SplitIntoUnits(seconds);
  return JoinUnits(counts, periodsCount, showZeros, [&](int unit) {
    std::string word = GetLocatizedInclination(counts[unit], kUnitKeys[unit]);
    // Decoding first makes the cut fall after a whole character, not inside a multi-byte one. The
    // blank is put in front afterwards, or it would be the character kept.
    if (shortening) word = EncodeUtf8(DecodeUtf8(word).substr(0, 1)) + (dots ? "." : "");
    if (spaceAfterNumber) word = " " + word;
    return CountText(counts, unit, alwaysTwoDigits) + word + (unit == kSeconds ? "" : " ");
  });
}

std::string GetDigitTimeString(int32_t value, int32_t periodsCount, bool showZeros,
                               bool alwaysTwoDigits) {
  if (value < 0) return "<0";

  const Counts counts = SplitIntoUnits(value);
  return JoinUnits(counts, periodsCount, showZeros, [&](int unit) {
    return CountText(counts, unit, alwaysTwoDigits) + (unit == kSeconds ? "" : ":");
  });
}

}  // namespace vantor::ExtensionMethods
