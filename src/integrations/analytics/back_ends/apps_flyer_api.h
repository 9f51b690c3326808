#pragma once

#include <memory>

#include "integrations/analytics/analytics_base.h"

namespace vantor {

class IAttributionSdk;
class UserIdentifierHelper;
struct AppsFlyerConfig;

// The attribution back-end. It sends every value as text, and ignores events until it has started.
class AppsFlyerAPI : public Object, public IAnalytics {
 public:
  AppsFlyerAPI(IAttributionSdk& sdk, const UserIdentifierHelper& user) : _sdk(sdk), _user(user) {}

  void Initialize(std::shared_ptr<AppsFlyerConfig> config, bool debug);
  bool IsInitialized() const { return _isInitialized; }
  void SetIsInitialized(bool isInitialized) { _isInitialized = isInitialized; }
  void Dispose() override {}

  void SendEvent(const std::string& name, const DictionaryPtr& data) override;
  void SendADS(const std::string& name, const AdInfo& info, const DictionaryPtr& data) override;
  void SendEventsByKey(AnalyticsEventKey key, const std::string& name,
                       const DictionaryPtr& data) override;

  // These throw NotSupportedError.
  void SendTech(const std::string& name, const DictionaryPtr& data) override;
  void SendRevenue(const AdInfo& info, const DictionaryPtr& data) override;
  void SendBuffer() override;

 private:
  IAttributionSdk& _sdk;
  const UserIdentifierHelper& _user;
  std::shared_ptr<AppsFlyerConfig> _config;
  bool _isInitialized = false;
};

}  // namespace vantor
