#include "integrations/analytics/back_ends/facebook_service.h"

#include "sdk/analytics/social_events_sdk.h"

namespace vantor {

namespace {

constexpr double kSmallestRevenue = 0.01;

}  // namespace

void FacebookService::Initialize() {
  if (_sdk.IsInitialized()) return _sdk.ActivateApp();
  _sdk.Initialize([&sdk = _sdk] { sdk.ActivateApp(); });
}

void FacebookService::SendEvent(const std::string& name, const DictionaryPtr& data) {
  if (_sdk.IsInitialized()) _sdk.LogAppEvent(name, std::nullopt, data ? *data : Dictionary());
}

void FacebookService::SendADS(const std::string& name, const AdInfo&, const DictionaryPtr& data) {
  if (!_sdk.IsInitialized()) return;

  // A copy, since the next back-end is to see the true revenue.
  Dictionary parameters = data ? *data : Dictionary();
  const Value* given = parameters.Find("value");
  double value = given ? given->Try<double>().value_or(0) : 0;
  if (name == "ad_revenue_max" && value < kSmallestRevenue) {
    value = kSmallestRevenue;
    parameters.Set("value", value);
  }
  _sdk.LogAppEvent(name, static_cast<float>(value), parameters);
}

}  // namespace vantor
