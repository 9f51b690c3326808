/*
 * Ties configuration members to the field names used for them in the data; a changed or respelled
 * name would no longer match that data. The attribution account is not among these fields.
 */
#include "integrations/analytics/analytics_configs.h"

#include "engine/content/content.h"
#include "engine/platform/platform.h"

namespace vantor {

void AnalyticsConfig::Describe(Fields& fields) {
  fields("EventsAnalitycs", EventsAnalitycs);
  fields("ADAnalitycs", ADAnalitycs);
  fields("TechAnalitycs", TechAnalitycs);
  fields("EventsByKeyAnalytics", EventsByKeyAnalytics);
  fields("RevenueAnalytics", RevenueAnalytics);
}

void AppsFlyerConfig::Describe(Fields& fields) {
  fields("BundleId", BundleId);
  fields("LevelsForSendFinish", LevelsForSendFinish);
}

// Read from the platform's settings on each call, so no copy is held in the config.
std::string AppsFlyerConfig::DevKey() {
  return Platform::Current().Settings().GetString("attribution.devKey", "placeholder");
}

std::string AppsFlyerConfig::IOSAppId() {
  return Platform::Current().Settings().GetString("attribution.appId", "0000000000");
}

void FirebaseConfig::Describe(Fields& fields) { fields("SendMessagingToken", SendMessagingToken); }

void AnalyticsConfigsProvider::Describe(Fields& fields) {
  fields("AppsFlyerConfig", AppsFlyerConfig);
}

}  // namespace vantor
