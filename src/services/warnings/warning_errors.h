#pragma once

#include "engine/core/errors.h"

namespace vantor {

// Faults in how the interface is set up. Both are logged, never thrown.
class InvalidUiConfigurationException : public Exception {
 public:
  using Exception::Exception;
  InvalidUiConfigurationException() : Exception("Invalid UI configuration") {}
};

class InvalidWarningWindowConfiguration : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace vantor
