#pragma once

#include <functional>

#include "engine/core/event.h"

namespace vantor {

class AdsAppLovin;
class AdsService;
class AnalyticsSender;
struct AdsAnalyticsData;

// Reports what the ads do to analytics, and gives each ad's outcome to whoever showed it.
class AdsAppLovinPresenter {
 public:
  AdsAppLovinPresenter(AdsAppLovin& ads, AdsService& adsService, AnalyticsSender& analytics);

 private:
  void ShowStartedHandler(const AdsAnalyticsData& data);
  void ShownHandler(const AdsAnalyticsData& data, bool result,
                    const std::function<void(bool)>& callback);

  AdsService& _adsService;
  AnalyticsSender& _analytics;

  Subscriptions _subscriptions;
};

}  // namespace vantor
