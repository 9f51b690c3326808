#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vantor::ExtensionMethods {

// Drops the fraction, keeps at most that many digits and names the thousands taken off: "1,234k".
// Groups are set apart by commas on an English device and by blanks on any other.
std::string ToFormatNumber(double number, int32_t digits = 6, bool fillWithZero = false);
// The same grouping without the shortening.
std::string ToFormatNumberSimple(double number);
// Always grouped by blanks.
std::string FormatNumber(int64_t value);
// The digits in groups of three, counted from the right, behind the sign.
std::string GroupThousands(int64_t value, char separator);

// Keeps the digits and turns commas into points.
std::string ToNumberWhithPoint(std::string_view text);
// The Roman numeral of 1 to 5, "0" for zero and nothing otherwise.
std::string GetNumberRim(int32_t value);
int32_t GetPow(double number);

// To that many decimals, halves to even.
float Round(float value, int32_t power = 0);
double Round(double value, int32_t power = 0);
// To a multiple of that power of ten, halves to even.
int32_t Round(int32_t value, int32_t power = 0);

}  // namespace vantor::ExtensionMethods
