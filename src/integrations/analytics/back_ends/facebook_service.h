#pragma once

#include "integrations/analytics/analytics_base.h"

namespace vantor {

class ISocialEventsSdk;

// The social-network back-end. It ignores events until its service is initialised.
class FacebookService : public AnalyticsBase {
 public:
  explicit FacebookService(ISocialEventsSdk& sdk) : _sdk(sdk) {}

  void Initialize();

  void SendEvent(const std::string& name, const DictionaryPtr& data) override;
  void SendADS(const std::string& name, const AdInfo& info, const DictionaryPtr& data) override;

 private:
  ISocialEventsSdk& _sdk;
};

}  // namespace vantor
