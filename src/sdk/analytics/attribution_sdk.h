#pragma once

#include <map>
#include <string>

namespace vantor {

using TextMap = std::map<std::string, std::string>;

// The money that one ad impression made.
struct AdRevenue {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  std::string currency;
  double revenue = 0;
};

// The service that ties installs and revenue to campaigns. Sending may throw.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;

  virtual void Initialize(const std::string& devKey, const std::string& appId) = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  virtual void SetDebug(bool isDebug) = 0;
  virtual void Start() = 0;

  virtual void SendEvent(const std::string& name, const TextMap& parameters) = 0;
  virtual void LogAdRevenue(const AdRevenue& revenue, const TextMap& parameters) = 0;
};

}  // namespace vantor
