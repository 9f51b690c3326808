#include "engine/content/field_range.h"

#include <cmath>

#include "engine/core/text.h"

namespace vantor {

bool FieldRange::IsEverything() const { return std::isinf(min) && std::isinf(max); }

bool FieldRange::Holds(double number) const {
  if (IsEverything()) return !std::isnan(number);
  return std::isfinite(number) && number >= min && number <= max;
}

std::string FieldRange::ToString() const {
  if (IsEverything()) return "a number";
  if (std::isinf(max)) return "at least " + RealToText(min);
  if (std::isinf(min)) return "at most " + RealToText(max);
  return "between " + RealToText(min) + " and " + RealToText(max);
}

}  // namespace vantor
