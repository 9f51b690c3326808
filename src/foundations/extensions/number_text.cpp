/*
 * Turns numbers into display text and rounds them to powers of ten. ToFormatNumber shortens the
 * value and hands it to ToFormatNumberSimple, which groups the digits with the separator of the
 * device language. That and FormatNumber both reach GroupThousands through GroupFromThousand.
 */
#include "foundations/extensions/number_text.h"

#include <array>
#include <cmath>

#include "engine/core/math.h"
#include "foundations/localization/language.h"

namespace vantor::ExtensionMethods {
namespace {

constexpr std::array<std::string_view, 14> kThousandsSuffixes = {
    "", "k", "m", "b", "t", "aa", "bb", "cc", "dd", "ee", "ff", "gg", "hh", "ii"};

char DeviceSeparator() {
  return LanguageExtensions::DeviceLanguage() == Language::English ? ',' : ' ';
}

std::string GroupFromThousand(int64_t value, char separator) {
  return value < 1000 ? std::to_string(value) : GroupThousands(value, separator);
}

}  // namespace

std::string ToFormatNumber(double number, int32_t digits, bool fillWithZero) {
  const float limit = std::pow(10.0f, static_cast<float>(digits));
  double shortened = number;
  size_t steps = 0;
  // With 6 digits the limit is 1000000, so 1234567 becomes 1234.567 after one step. The check for
  // a normal number ends the loop for infinity, which would never fall below the limit.
  for (; shortened >= limit && std::isnormal(shortened); ++steps) shortened *= 0.001;

  std::string text = ToFormatNumberSimple(shortened);
  // The length includes separators: "1,234" has 5 characters, so with 6 digits it becomes
  // "1,234.0" before the suffix.
  if (fillWithZero && number > 999 && std::ssize(text) < digits) text += ".0";
  if (steps < kThousandsSuffixes.size()) text += kThousandsSuffixes[steps];
  return text;
}

std::string ToFormatNumberSimple(double number) {
  return GroupFromThousand(Truncate<int64_t>(number), DeviceSeparator());
}

std::string FormatNumber(int64_t value) { return GroupFromThousand(value, ' '); }

std::string GroupThousands(int64_t value, char separator) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Stopping at the first digit keeps a separator from following the sign: "-123456" gets one at
  // place 4 and none at place 1.
  for (auto place = std::ssize(text) - 3; place > firstDigit; place -= 3) {
    text.insert(text.begin() + place, separator);
  }
  return text;
}

std::string ToNumberWhithPoint(std::string_view text) {
  std::string number;
  for (const char character : text) {
    if (character >= '0' && character <= '9') number += character;
    if (character == ',' || character == '.') number += '.';
  }
  return number;
}

std::string GetNumberRim(int32_t value) {
  constexpr std::array kNumerals = {"0", "I", "II", "III", "IV", "V"};
  return value >= 0 && value < std::ssize(kNumerals) ? kNumerals[value] : "";
}

int32_t GetPow(double number) { return Truncate(std::log10(static_cast<float>(number))); }

float Round(float value, int32_t power) {
  const float scale = std::pow(10.0f, static_cast<float>(power));
  return static_cast<float>(RoundToInt(value * scale)) / scale;
}

double Round(double value, int32_t power) {
  const double scale = std::pow(10.0, power);
  return RoundEven(value * scale) / scale;
}

// With power 2, 1250 is 12.5 steps and gives 1200, while 1350 is 13.5 steps and gives 1400.
int32_t Round(int32_t value, int32_t power) {
  const double step = std::pow(10.0, power);
  return Truncate(RoundEven(value / step) * step);
}

}  // namespace vantor::ExtensionMethods
