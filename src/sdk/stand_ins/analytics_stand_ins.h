#pragma once

#include "sdk/analytics/attribution_sdk.h"
#include "sdk/analytics/messaging_sdk.h"
#include "sdk/analytics/product_analytics_sdk.h"
#include "sdk/analytics/social_events_sdk.h"
#include "sdk/stand_ins/stand_in.h"

namespace vantor {

// Its operation "send" throws when it fails.
class AttributionStandIn : public IAttributionSdk, private StandIn {
 public:
  explicit AttributionStandIn(CallRecord& record) : StandIn(record, "attribution") {}

  void Initialize(const std::string& devKey, const std::string& appId) override;
  void SetCustomerUserId(const std::string& userId) override;
  void SetDebug(bool isDebug) override;
  void Start() override;
  void SendEvent(const std::string& name, const TextMap& parameters) override;
  void LogAdRevenue(const AdRevenue& revenue, const TextMap& parameters) override;

 private:
  void Send(std::string call, Dictionary arguments, const TextMap& parameters);
};

// Its operation "activate" takes effect at once, unless it is delayed.
class ProductAnalyticsStandIn : public IProductAnalyticsSdk, private StandIn {
 public:
  explicit ProductAnalyticsStandIn(CallRecord& record) : StandIn(record, "productAnalytics") {}

  void Activate(const ProductAnalyticsOptions& options) override;
  bool IsActivated() const override { return _isActivated; }
  void SetUserProfileId(const std::string& userId) override;
  void ReportEvent(const std::string& name, const std::string& json) override;
  void SendEventsBuffer() override;

 private:
  bool _isActivated = false;
};

// Its one operation is "initialize".
class SocialEventsStandIn : public ISocialEventsSdk, private StandIn {
 public:
  explicit SocialEventsStandIn(CallRecord& record) : StandIn(record, "socialEvents") {}

  bool IsInitialized() const override { return _isInitialized; }
  void Initialize(std::function<void()> onComplete) override;
  void ActivateApp() override;
  void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                   const Dictionary& parameters) override;

 private:
  bool _isInitialized = false;
};

// Its operations are "dependencies", "getToken" and "setConsent". The setting "token" is the push
// token; with "refusesEarlyConsent" it takes no consent signals until it has started.
class MessagingStandIn : public IMessagingSdk, private StandIn {
 public:
  explicit MessagingStandIn(CallRecord& record) : StandIn(record, "messaging") {}

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onComplete) override;
  void SetConsent(const ConsentSignals& signals) override;
  void SetAnalyticsCollectionEnabled(bool isEnabled) override;
  void LogEvent(const std::string& name, const Dictionary& parameters) override;
  void GetToken(std::function<void(const std::string&)> onComplete) override;

  // Delivers a push message in the next frame.
  void InjectMessage(const std::string& messageId);

 private:
  void ThrowIfTooEarly() const;

  bool _isStarted = false;
};

}  // namespace vantor
