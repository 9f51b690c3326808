#pragma once

#include "engine/core/errors.h"

namespace vantor {

// Both are logged rather than thrown.
class VehicleException : public Exception {
 public:
  using Exception::Exception;
};

class VehicleMovementException : public Exception {
 public:
  explicit VehicleMovementException(const std::string& message = "") : Exception(message) {}
};

}  // namespace vantor
