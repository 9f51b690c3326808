#pragma once

#include <optional>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/object.h"

// The argument checks of the cheat panel's contracts. Each passes a good value through.
namespace vantor {

class EmptyStringError : public ArgumentError {
 public:
  explicit EmptyStringError(std::string parameter)
      : ArgumentError("String cannot be empty."), _parameter(std::move(parameter)) {}

  const std::string& Parameter() const { return _parameter; }

 private:
  std::string _parameter;
};

// An absent text throws ArgumentNullError and an empty one EmptyStringError.
namespace StringExtensions {

std::string ThrowIfNullOrEmpty(std::optional<std::string> value, const std::string& argument);
std::string ThrowIfNullOrWhiteSpace(std::optional<std::string> value, const std::string& argument);

}  // namespace StringExtensions

namespace ClassExtensions {

// Without an argument's name, the error names the type pointed at.
template <class Pointer>
Pointer ThrowIfNull(Pointer value, const std::string& argument = {}) {
  if (value) return value;
  throw ArgumentNullError(argument.empty() ? TypeName<decltype(*value)>() : argument);
}

}  // namespace ClassExtensions

}  // namespace vantor
