#pragma once

#include <string>

namespace vantor {

// A further source of bids for the mediation service.
class IHeaderBiddingSdk {
 public:
  virtual ~IHeaderBiddingSdk() = default;

  virtual void Initialize(const std::string& appId) = 0;
  virtual void EnableLogging(bool isEnabled) = 0;
  virtual void EnableTesting(bool isEnabled) = 0;
};

}  // namespace vantor
