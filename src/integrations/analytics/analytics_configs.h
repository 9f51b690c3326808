#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/enum_table.h"
#include "foundations/static_config.h"

namespace vantor {

// Analytics, AnalyticsEngine and AnalyticsAmplitude have no back-end.
enum class AnalyticsType {
  Analytics = 1,
  AnalyticsAppsFlyer,
  AnalyticsAppMetrica,
  AnalyticsFacebook,
  AnalyticsEngine,
  AnalyticsAmplitude,
  AnalyticsFirebase,
};
VANTOR_ENUM(AnalyticsType, Analytics, AnalyticsAppsFlyer, AnalyticsAppMetrica, AnalyticsFacebook,
            AnalyticsEngine, AnalyticsAmplitude, AnalyticsFirebase);

// The back-ends of each channel. The attribution back-end throws on a flush and on tech and revenue
// events, so it belongs in the ad and by-key lists only.
struct AnalyticsConfig : StaticConfig {
  using enum AnalyticsType;

  void Describe(Fields& fields) override;

  std::vector<AnalyticsType> EventsAnalitycs = {AnalyticsAppMetrica};
  std::vector<AnalyticsType> ADAnalitycs = {AnalyticsFacebook, AnalyticsFirebase};
  std::vector<AnalyticsType> TechAnalitycs = {AnalyticsFacebook, AnalyticsFirebase};
  std::vector<AnalyticsType> EventsByKeyAnalytics = {AnalyticsAppsFlyer};
  std::vector<AnalyticsType> RevenueAnalytics = {AnalyticsAppMetrica};
};

// The attribution back-end's account, which comes from the settings file, and what it hears of.
struct AppsFlyerConfig : StaticConfig {
  void Describe(Fields& fields) override;

  static std::string DevKey();
  static std::string IOSAppId();

  std::string BundleId;
  std::vector<std::string> LevelsForSendFinish = {"3",  "6",  "10", "15", "20", "25",
                                                  "35", "45", "65", "75", "87"};
};

struct FirebaseConfig : StaticConfig {
  void Describe(Fields& fields) override;

  bool SendMessagingToken = true;
};

// The analytics part of the scene's configuration.
struct AnalyticsConfigsProvider : StaticConfig {
  void Describe(Fields& fields) override;

  std::shared_ptr<vantor::AppsFlyerConfig> AppsFlyerConfig;
};

}  // namespace vantor
