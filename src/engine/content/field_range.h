#pragma once

#include <limits>
#include <string>

namespace vantor {

// The values that the numbers of a field may take, declared beside it in Describe. Ends are
// included. A declared range holds only finite numbers; the default one, every number but NaN.
struct FieldRange {
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();

  bool IsEverything() const;
  bool Holds(double number) const;
  // Such as "at least 0" or "between 0 and 1".
  std::string ToString() const;
};

constexpr FieldRange AtLeast(double min) { return {.min = min}; }
constexpr FieldRange AtMost(double max) { return {.max = max}; }
constexpr FieldRange Between(double min, double max) { return {.min = min, .max = max}; }

}  // namespace vantor
