#pragma once

#include <map>

#include "engine/core/task.h"
#include "integrations/analytics/analytics_base.h"

namespace vantor {

class IProductAnalyticsSdk;
class UserIdentifierHelper;

// The product-analytics back-end. It reports events as JSON, leaves out those of banners, and thins
// out reports of ads that were not available.
class AppMetricaService : public AnalyticsBase {
 public:
  static constexpr float AppmetricaAnalyticsCooldownTimeInSeconds = 30;

  AppMetricaService(IProductAnalyticsSdk& sdk, UserIdentifierHelper& user)
      : _sdk(sdk), _user(user) {}

  void Initialize(bool isNotFirstLaunch);
  void Dispose() override;

  void SendEvent(const std::string& name, const DictionaryPtr& data) override;
  void SendADS(const std::string& name, const AdInfo& info, const DictionaryPtr& data) override;
  void SendTech(const std::string& name, const DictionaryPtr& data) override;
  void SendBuffer() override;

 private:
  // Game time, by placement.
  using Times = std::map<std::string, double>;

  Task<> RequestProfileId();
  bool IsReady() const;
  void Report(const std::string& name, const DictionaryPtr& data);
  bool PassesThrottle(const std::string& name, const DictionaryPtr& data);
  bool PassesRewarded(const std::string& placement, double now);
  bool PassesInterstitial(const std::string& placement, double now);

  IProductAnalyticsSdk& _sdk;
  UserIdentifierHelper& _user;
  bool _isStarted = false;
  Times _lastRewardPlacementUnAvailableTime;
  Times _lastInterPlacementUnAvailableTime;
  double _interAfterRewardUnAvailableTime = -AppmetricaAnalyticsCooldownTimeInSeconds;

  TaskScope _tasks;
};

}  // namespace vantor
