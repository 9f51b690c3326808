#pragma once

#include <cstdint>
#include <string>

#include "data/links.h"
#include "data/loot/price_base.h"
#include "engine/core/event.h"
#include "engine/core/value.h"
#include "foundations/types/result_type.h"
#include "integrations/ads/ads_data.h"

namespace vantor {

class AnalyticsService;
class DataColorVantor;
class DataService;
class DataUnitVantor;
class GameLoopService;

// Builds every analytics event of the game. The names and the types of the values are what the
// dashboards expect, odd spellings included.
class AnalyticsSender : public Object, public IPurchaseReporter {
 public:
  AnalyticsSender(DataService& dataService, AnalyticsService& analytics,
                  GameLoopService& gameService);

  void Dispose() { _subscriptions.Clear(); }

  // Pop-ups: the revive offer, the warning before an interstitial, the request for a rating.
  void ShowReviveButton();
  void ReviveClick();
  void OkAfterReviveClick();
  void PopUp(const std::string& showReason);
  void PopUpResult(const std::string& showReason, bool accept);
  void SendRateUsPopupEvent(const std::string& showReason, const std::string& result);
  void SendRateUsResult(const std::string& showReason, int32_t count);

  // Levels. A run is on record from its start to its finish, so that one which the game's end cut
  // short can be reported at the next launch.
  void SendStart();
  void SendFinish(ResultType result);
  void SendFinishAfterLoading();
  void SendResultWindow(double reward, bool x2);

  // The settings window.
  void OnSettingsAction(const std::string& action);
  void OnHapticState(bool on);
  void OnGDPR();

  // Cars, loot boxes and the garage.
  void BuyUnit(const DataUnitVantor& unit);
  void VehicleReceived(const DataUnitVantor& unit, PriceBase priceBase, float price,
                       const std::string& result);
  void SendLootBoxActionEvent(const std::string& id, const std::string& action);
  void SendLootBoxActionEventWithCount(const std::string& id, const std::string& action,
                                       double amount);
  void OnGarageTap(const std::string& action, const std::string& reason);
  void OnGarageBuy(const std::string& action, float value, const std::string& reason,
                   int64_t price);

  // Money. Callers pass what is spent as a negative amount.
  void OnReward(float bonus, const std::string& name);
  void OnBuy(float amount, const std::string& name);
  void OnBuyColor(const DataColorVantor& color);
  void OnBuy(const std::string& eventName, const std::string& category, const std::string& id,
             double amount) override;

  // Ads.
  void OnAdsNotAwailable(const std::string& placementId, RequestADSType type);
  void SendAdsAnalytics(const AdsAnalyticsData& data);
  void OnRevenuePaid(const RevenuePayData& data);

  // Start-up milestones: the loading screen is gone; the main menu is up.
  void LoadingScreenFinilized();
  void Tech();
  // Whether the milestone of Tech has gone out.
  bool HasReportedMenu() const;

 private:
  void DataLoadedHandler();
  void GameStopHandler(bool isVictory);
  void Send(const std::string& name, std::initializer_list<Dictionary::Entry> parameters);
  void SendAndFlush(const std::string& name, const DictionaryPtr& parameters);
  void SendPopUp(const char* id, const std::string& showReason, const std::string& result);
  void ClearOpenLevel();

  DataService& _dataService;
  AnalyticsService& _analytics;

  Subscriptions _subscriptions;
};

}  // namespace vantor
