#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "integrations/ads/ads_service.h"
#include "integrations/analytics/analytics_sender.h"
#include "integrations/analytics/analytics_service.h"
#include "integrations/consent/user_consent_manager.h"
#include "integrations/integrations.h"
#include "sdk/stand_ins/call_record.h"
#include "services/warnings/warning_service.h"
#include "support/services/data_harness.h"

namespace vantor {

class LocalizationService;
class StandIns;

// Collects what the stand-ins receive for as long as it lives.
class SdkCalls {
 public:
  explicit SdkCalls(StandIns& standIns);

  const std::vector<SdkCall>& All() const { return _calls; }
  // The arguments of each such call, such as ("mediation", "ShowBanner").
  std::vector<Dictionary> Of(std::string_view sdk, std::string_view name) const;
  // The parameters of each such event that reached product analytics, which gets all of the game's
  // own. They have been through JSON, so numbers are int64_t or double.
  std::vector<Dictionary> Events(std::string_view name) const;
  void Clear() { _calls.clear(); }

 private:
  std::vector<SdkCall> _calls;
  Subscription _subscription;
};

// Makes a stand-in misbehave from now on: SetStandIn("mediation.load", "fail").
void SetStandIn(std::string_view setting, Value value);

// Closes the sample ad that is up or about to open: once it has finished, or right away. Both throw
// when none opens.
void WatchAd(EngineHarness& engine);
void SkipAd(EngineHarness& engine);
bool IsAdOpen();

// The stand-ins, translations, warnings, consent, analytics and ads on the shipped content. Declare
// it after the data's harness and before whatever uses the services.
class IntegrationsHarness {
 public:
  // Started is as after a start-up with consent, with an ad of each format loaded; that takes a
  // little over three seconds of game time.
  enum class Start { Started, Built, Stopped };

  IntegrationsHarness(EngineHarness& engine, DataHarness& data, Start start = Start::Started);
  ~IntegrationsHarness();

  // Constructs the services; starts identity, analytics and ads; ends the services.
  void Launch();
  void StartServices();
  void Quit();
  // Runs frames until the next rewarded ad and interstitial are loaded.
  void WaitForAds();
  // Quits, relaunches the engine and the data, and constructs the services again.
  void Relaunch();

  vantor::StandIns& StandIns() const { return Require(_standIns); }
  SdkCalls& Calls() const { return Require(_calls); }
  LocalizationService& Localization() const;
  WarningService& Warnings() const { return Require(_warnings); }
  Integrations& All() const { return Require(_integrations); }
  UserConsentManager& Consent() const { return All().Consent(); }
  AnalyticsService& Analytics() const { return All().Analytics(); }
  AnalyticsSender& Sender() const { return All().Sender(); }
  AdsService& Ads() const { return All().Ads(); }

 private:
  EngineHarness& _engine;
  DataHarness& _data;
  std::unique_ptr<vantor::StandIns> _standIns;
  std::unique_ptr<SdkCalls> _calls;
  std::unique_ptr<LocalizationService> _localization;
  std::unique_ptr<WarningService> _warnings;
  std::unique_ptr<Integrations> _integrations;
};

}  // namespace vantor
