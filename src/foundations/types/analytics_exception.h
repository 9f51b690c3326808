#pragma once

#include "engine/core/errors.h"

namespace vantor {

// Logged, never thrown, when the data for an analytics event is missing.
class AnalyticsException : public Exception {
 public:
  using Exception::Exception;
};

}  // namespace vantor
