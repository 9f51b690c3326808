/*
 * Declares the start options and the calls for activating an analytics service, naming its user
 * and reporting events to it.
 */
#pragma once

#include <string>

namespace vantor {

struct ProductAnalyticsOptions {
  std::string apiKey;
  bool crashReporting = false;
  int sessionTimeoutSeconds = 0;
  bool locationTracking = false;
  bool logs = false;
  bool firstActivationAsUpdate = false;
  bool dataSending = false;
  // Empty for none.
  std::string userProfileId;
};

// The service that collects the game's own events.
class IProductAnalyticsSdk {
 public:
  virtual ~IProductAnalyticsSdk() = default;

  virtual void Activate(const ProductAnalyticsOptions& options) = 0;
  virtual bool IsActivated() const = 0;
  virtual void SetUserProfileId(const std::string& userId) = 0;

  // The parameters travel as one JSON text, which ProductAnalyticsStandIn parses again for its
  // record, so it should be well-formed.
  virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
  virtual void SendEventsBuffer() = 0;
};

}  // namespace vantor
