#pragma once

#include <memory>

#include "sdk/sdks.h"

namespace vantor {

class AdsAppLovin;
class AdsService;
class AnalyticsSender;
class AnalyticsService;
class DataService;
class GameLoopService;
class UserConsentManager;
class UserIdentifierHelper;
class WarningService;

// Builds and owns consent, identity, analytics and ads, each with its config from the content. None
// of them reaches an outside service until it is started, in this order: Consent().StartFlow,
// UserIdentifier().Initialize, and with consent Analytics().Initialize and Ads().Initialize.
class Integrations {
 public:
  Integrations(const Sdks& sdks, DataService& dataService, GameLoopService& gameLoop,
               WarningService& warnings);
  ~Integrations();

  const Sdks& Sdk() const { return _sdks; }
  UserConsentManager& Consent();
  UserIdentifierHelper& UserIdentifier();
  AnalyticsService& Analytics();
  AnalyticsSender& Sender();
  AdsAppLovin& Mediation();
  AdsService& Ads();

 private:
  struct Parts;

  Sdks _sdks;
  std::unique_ptr<Parts> _parts;
};

}  // namespace vantor
