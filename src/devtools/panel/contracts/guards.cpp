/*
 * Checks text arguments and hands good ones back unchanged, so constructors can check while they
 * initialise members.
 */
#include "devtools/panel/contracts/guards.h"

#include "engine/core/text.h"

namespace vantor::StringExtensions {

std::string ThrowIfNullOrEmpty(std::optional<std::string> value, const std::string& argument) {
  if (!value) throw ArgumentNullError(argument);
  if (value->empty()) throw EmptyStringError(argument);
  return *std::move(value);
}

std::string ThrowIfNullOrWhiteSpace(std::optional<std::string> value, const std::string& argument) {
  std::string text = ThrowIfNullOrEmpty(std::move(value), argument);
  // Trimming serves the test only: "  " throws, while " a " is returned with its spaces.
  if (Trim(text).empty()) throw EmptyStringError(argument);
  return text;
}

}  // namespace vantor::StringExtensions
