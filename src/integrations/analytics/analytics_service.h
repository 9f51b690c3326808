#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "integrations/analytics/analytics_base.h"
#include "integrations/analytics/analytics_configs.h"

namespace vantor {

class AppMetricaService;
class AppsFlyerAPI;
class CheatConfig;
class DataService;
class FacebookService;
class FirebaseService;

// Starts the back-ends and fans each event out to those that its channel lists.
class AnalyticsService : public AnalyticsBase {
 public:
  AnalyticsService(DataService& dataService, std::shared_ptr<AnalyticsConfig> config,
                   AppsFlyerAPI& appsFlyer, AppMetricaService& appMetrica,
                   FirebaseService& firebase, FacebookService& facebook,
                   std::shared_ptr<AnalyticsConfigsProvider> configs,
                   std::shared_ptr<CheatConfig> cheatConfig);

  // Only with the player's consent, and once their data has loaded. Also counts the launch.
  void Initialize();
  bool IsInitialized() const { return _isInitialized; }
  Event<> OnInitialized;
  void Dispose() override { _subscriptions.Clear(); }

  // Adds the global parameters to the caller's own map, unless it already has them.
  void SendEvent(const std::string& name, const DictionaryPtr& data) override;
  // Goes out with the global parameters a few frames later.
  void SendTech(const std::string& name, const DictionaryPtr& data) override;
  void SendADS(const std::string& name, const AdInfo& info, const DictionaryPtr& data) override;
  void SendEventsByKey(AnalyticsEventKey key, const std::string& name,
                       const DictionaryPtr& data) override;
  void SendRevenue(const AdInfo& info, const DictionaryPtr& data) override;
  void SendBuffer() override;
  // The "technical" event for one step of the start-up.
  void SendMilestone(const std::string& name);
  // Once the back-ends have been given it.
  bool HasSentMilestone(std::string_view name) const;

  // Null for a type without a back-end.
  IAnalytics* GetAnalytics(AnalyticsType type) const;

 private:
  using Channel = std::vector<IAnalytics*>;

  Channel MakeChannel(const std::vector<AnalyticsType>& types) const;
  void AddGlobalParameters(Dictionary& data);
  Task<> SendTechWhenReady(std::string name, DictionaryPtr data);
  Task<> SendMilestoneWhenReady(std::string name, DictionaryPtr data);
  void MessageReceivedHandler(const std::string& messageId);
  void TokenReceivedHandler(const std::string& token);

  DataService& _dataService;
  Ref<AppsFlyerAPI> _appsFlyerAPI;
  AppMetricaService& _appMetrica;
  FirebaseService& _firebaseService;
  FacebookService& _facebookService;
  std::shared_ptr<AnalyticsConfigsProvider> _configs;
  std::shared_ptr<CheatConfig> _cheatConfig;
  bool _isInitialized = false;
  std::vector<std::string> _sentMilestones;

  Channel _eventsAnalyticsInstances;
  Channel _adAnalyticsInstances;
  Channel _techAnalyticsInstances;
  Channel _eventsByKeyInstances;
  Channel _revenueInstances;

  Subscriptions _subscriptions;
  TaskScope _tasks;
};

}  // namespace vantor
