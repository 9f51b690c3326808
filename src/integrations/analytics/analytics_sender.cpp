/*
 * Turns what happens in the game into named events with parameter maps and hands them to
 * AnalyticsService, which picks the back-ends. Plain events go through Send, while pop-ups, level
 * starts and finishes, and the events of SendAdsAnalytics are also flushed. A level start leaves a
 * JSON record in DataService, which the finish clears. If a record is still there once both the
 * saved data and the back-ends are ready, in whichever order that happens, it goes out as a finish
 * with the result "close".
 */
#include "integrations/analytics/analytics_sender.h"

#include "data/cars/data_color_vantor.h"
#include "data/cars/data_unit_vantor.h"
#include "data/levels/data_levels.h"
#include "data/loot/data_loot_box_universal.h"
#include "data/prices/reference_price_resource.h"
#include "data/values/data_string.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/platform.h"
#include "foundations/files/json_helper.h"
#include "foundations/types/analytics_exception.h"
#include "integrations/ads/ads_placement_base.h"
#include "integrations/analytics/analytics_service.h"
#include "services/game_loop_service.h"
#include "services/saves/data_service.h"

namespace vantor {

namespace {

// Shared by Tech and HasReportedMenu, so that the name sent and the name looked up cannot drift
// apart.
constexpr const char* kMenuMilestone = "03_gameplay_started";

// Ad events carry this as a number; among the global parameters it is a bool.
int32_t Connection() { return Platform::Current().IsReachable() ? 1 : 0; }

// Null, with an exception logged, for a damaged record.
DictionaryPtr ParseOpenLevel(const std::string& json) {
  // A parse failure ends here, so a damaged record costs one event and does not interrupt the
  // data-loaded or start-up handlers that lead to this call.
  try {
    return JsonHelper::FromJSON(json);
  } catch (const Exception& error) {
    Log::Exception(
        AnalyticsException(std::string("Can not read the unfinished level: ") + error.what()));
    return nullptr;
  }
}

}  // namespace

// Both services are kept by reference, so they must outlive this object.
AnalyticsSender::AnalyticsSender(DataService& dataService, AnalyticsService& analytics,
                                 GameLoopService& gameService)
    : _dataService(dataService), _analytics(analytics) {
  _subscriptions += dataService.OnDataLoaded.Add(this, &AnalyticsSender::DataLoadedHandler);
  _subscriptions += gameService.OnGameStop.Add(this, &AnalyticsSender::GameStopHandler);
  // Saved data and back-ends become ready independently, so the open level is tried after each; an
  // attempt that comes too early returns without touching the record.
  _subscriptions += analytics.OnInitialized.Add(this, &AnalyticsSender::SendFinishAfterLoading);
  // If the data had loaded before the subscription above, its event may have passed already, so
  // the handler is called directly.
  if (dataService.LoadingComplete()) DataLoadedHandler();
}

void AnalyticsSender::ShowReviveButton() { SendPopUp("revive", "player_death", "open"); }

void AnalyticsSender::ReviveClick() { SendPopUp("revive", "player_death", "accept"); }

void AnalyticsSender::OkAfterReviveClick() { SendPopUp("revive", "player_death", "closed"); }

void AnalyticsSender::PopUp(const std::string& showReason) {
  SendPopUp("warning_interstitial", showReason, "open");
}

void AnalyticsSender::PopUpResult(const std::string& showReason, bool accept) {
  SendPopUp("warning_interstitial", showReason, accept ? "accept" : "closed");
}

void AnalyticsSender::SendRateUsPopupEvent(const std::string& showReason,
                                           const std::string& result) {
  SendPopUp("rate_us", showReason, result);
}

// The rating is an event of its own and is not flushed; the window that asks for it is reported as
// pop_up with the id rate_us.
void AnalyticsSender::SendRateUsResult(const std::string& showReason, int32_t count) {
  Send("rate_us", {{"show_reason", showReason}, {"rate_result", count}});
}

// Sending adds the global parameters to the map, so the record keeps them as they were.
void AnalyticsSender::SendStart() {
  const DictionaryPtr parameters = _dataService.GetParametersForSendStart();
  SendAndFlush("level_start", parameters);

  // The defaults are laid over the start's parameters, so a key found in both takes the default.
  // The outcome serves as the finish event if the run is cut short.
  const DictionaryPtr defaults = _dataService.GetDefaultParametersForSendFinish();
  for (const auto& [key, value] : Require(defaults)) Require(parameters).Set(key, value);
  Require(_dataService.AnalyticData()).Set(JsonHelper::ToJSON(parameters));
}

void AnalyticsSender::SendFinish(ResultType result) {
  // The record is cleared after the finish has been handed over, so a run cut short before this
  // point is still on record.
  SendAndFlush("level_finish", _dataService.GetParametersForSendFinish(result));
  ClearOpenLevel();
}

// Back-ends that have not started would drop the event, so the record waits for them.
void AnalyticsSender::SendFinishAfterLoading() {
  const auto& record = _dataService.AnalyticData();
  // An empty record means that no run is open. Leaving early because the back-ends are not ready
  // keeps the record for the next attempt.
  if (!_analytics.IsInitialized() || !record || record->Value().empty()) return;

  const DictionaryPtr parameters = ParseOpenLevel(record->Value());
  // Cleared once its text has been parsed but before the null check, so a damaged record is
  // dropped rather than tried again at each launch.
  ClearOpenLevel();
  if (!parameters) return;
  // The run never reached SendFinish, so its result is set here. If the record holds soft_balance
  // from its start, SendEvent adds no fresh global parameters and the event keeps the figures of
  // that run.
  parameters->Set("result", "close");
  SendAndFlush("level_finish", parameters);
}

void AnalyticsSender::SendResultWindow(double reward, bool x2) {
  const auto level = _dataService.CurrentLevel();
  // One is added to the level index: a Current() of 4 goes out as level_number 5. Without a
  // current level, repeats is sent as an empty value.
  Send("result_window", {{"level_number", Require(_dataService.Levels()).Current() + 1},
                         {"repeats", level ? Value(level->TotalLevelAttemptsCount()) : Value()},
                         {"soft_reward", reward},
                         {"result", x2 ? "claim_x2" : "continue"}});
}

void AnalyticsSender::OnSettingsAction(const std::string& action) {
  Send("settings", {{"action_name", action}});
}

void AnalyticsSender::OnHapticState(bool on) {
  OnSettingsAction(on ? "vibration_on" : "vibration_off");
}

void AnalyticsSender::OnGDPR() { OnSettingsAction("gdrp"); }

// Uses the same event name as VehicleReceived but different keys: id and price here, vehicle_name,
// value and others there.
void AnalyticsSender::BuyUnit(const DataUnitVantor& unit) {
  Send("buy_vehicle", {{"id", unit.ReferenceId()},
                       {"price", Require(Require(unit.Reference()).Price()).GetAmount()}});
}

void AnalyticsSender::VehicleReceived(const DataUnitVantor& unit, PriceBase priceBase, float price,
                                      const std::string& result) {
  // One is added to the score, so a Score() of 2 goes out as unlock_count 3. Money is reported as
  // "soft", other price kinds by their enum name in lower case. The rarity goes as text, not as a
  // number.
  Send("buy_vehicle",
       {{"vehicle_name", unit.ReferenceId()},
        {"rarity", std::to_string(unit.Rare())},
        {"unlock_count", unit.Score() + 1},
        {"unlock_type", priceBase == PriceBase::Money ? "soft" : ToLower(EnumName(priceBase))},
        {"value", price},
        {"result", result}});
}

void AnalyticsSender::SendLootBoxActionEvent(const std::string& id, const std::string& action) {
  Send("lootbox_action", {{"id", id}, {"action", action}});
}

void AnalyticsSender::SendLootBoxActionEventWithCount(const std::string& id,
                                                      const std::string& action, double amount) {
  Send("lootbox_action", {{"id", id}, {"action", action}, {"amount", amount}});
}

void AnalyticsSender::OnGarageTap(const std::string& action, const std::string& reason) {
  // A tap fills value and cards with zeros, so its event has the same keys as that of OnGarageBuy.
  Send("garage", {{"action", action}, {"value", 0}, {"reason", reason}, {"cards", 0}});
}

void AnalyticsSender::OnGarageBuy(const std::string& action, float value, const std::string& reason,
                                  int64_t price) {
  Send("garage", {{"action", action}, {"value", value}, {"reason", reason}, {"cards", price}});
}

void AnalyticsSender::OnReward(float bonus, const std::string& name) {
  // Rewards and purchases share the soft_currency event; category tells them apart, and value
  // keeps the sign the caller gave it.
  Send("soft_currency", {{"category", "get_reward"}, {"item_id", name}, {"value", bonus}});
}

void AnalyticsSender::OnBuy(float amount, const std::string& name) {
  Send("soft_currency", {{"category", "buy"}, {"item_id", name}, {"value", amount}});
}

void AnalyticsSender::OnBuyColor(const DataColorVantor& color) {
  // OnBuy sends the amount as given, so the price is negated here: a color priced at 500 goes out
  // as -500.
  OnBuy(-static_cast<float>(Require(Require(color.Reference()).Price()).GetAmount()), "buy_color");
}

void AnalyticsSender::OnBuy(const std::string& eventName, const std::string& category,
                            const std::string& id, double amount) {
  Send(eventName, {{"category", category}, {"item_id", id}, {"value", amount}});
}

void AnalyticsSender::OnAdsNotAwailable(const std::string& placementId, RequestADSType type) {
  // The throttle in AppMetricaService looks for exactly this event name, this result and a
  // lower-case ad_type; changing one of them here would let repeated reports through.
  Send("video_ads_available", {{"ad_type", ToLower(EnumName(type))},
                               {"placement", ToLower(placementId)},
                               {"result", "not_available"},
                               {"connection", Connection()}});
}

void AnalyticsSender::SendAdsAnalytics(const AdsAnalyticsData& data) {
  const auto parameters = MakeDictionary({{"ad_type", ToLower(EnumName(data.Placement.Type()))},
                                          {"placement", data.Placement.PlacementId()},
                                          {"result", data.Result},
                                          {"connection", Connection()}});
  // Without ad info the network keys are left out, not sent empty.
  if (data.Info) {
    parameters->Set("network", data.Info->networkName);
    parameters->Set("creo_id", data.Info->creativeId);
    parameters->Set("revenue", data.Info->revenue);
  }
  SendAndFlush(data.EventName, parameters);
}

void AnalyticsSender::OnRevenuePaid(const RevenuePayData& data) {
  // The ad channel passes the map on without global parameters, so whatever the event needs must
  // be set here. The currency is fixed and nothing is converted, so Revenue has to be in US
  // dollars.
  _analytics.SendADS("ad_revenue_max", data.ADInfo,
                     MakeDictionary({{"value", data.Revenue},
                                     {"adUnitIdentifier", data.ADUnitIdentifier},
                                     {"location", data.CountryCode},
                                     {"networkName", data.NetworkName},
                                     {"placement", data.Placement},
                                     {"networkPlacement", data.NetworkPlacement},
                                     {"currency", "USD"}}));
}

void AnalyticsSender::LoadingScreenFinilized() { _analytics.SendMilestone("02_game_loaded"); }

void AnalyticsSender::Tech() { _analytics.SendMilestone(kMenuMilestone); }

bool AnalyticsSender::HasReportedMenu() const {
  // Turns true some time after Tech, not at once, because a milestone is noted when its delayed
  // event has gone to the back-ends.
  return _analytics.HasSentMilestone(kMenuMilestone);
}

void AnalyticsSender::DataLoadedHandler() {
  // Comes before the loot box check, so a missing loot box does not hold back the unfinished
  // level.
  SendFinishAfterLoading();
  if (!_dataService.LootBox()) return;
  // The callback uses this object, so its subscription is kept with the others for Dispose to end.
  _subscriptions +=
      _dataService.LootBox()->OnRewarded.Add([this](DataLootBoxUniversal& box, double amount) {
        SendLootBoxActionEventWithCount(box.ReferenceId(), "got", amount);
      });
}

void AnalyticsSender::GameStopHandler(bool isVictory) {
  if (!isVictory) return;
  // Victories only, through the by-key channel. Despite its key, level_count carries the current
  // level's name.
  _analytics.SendEventsByKey(
      AnalyticsEventKey::LevelCompleted, "completed_",
      MakeDictionary({{"level_count", Require(_dataService.Levels()).CurrentLevelName()}}));
}

void AnalyticsSender::Send(const std::string& name,
                           std::initializer_list<Dictionary::Entry> parameters) {
  _analytics.SendEvent(name, MakeDictionary(parameters));
}

void AnalyticsSender::SendAndFlush(const std::string& name, const DictionaryPtr& parameters) {
  // The event goes first so that the flush covers it. The flush reaches the back-ends of the event
  // channel, along with whatever Send left waiting there.
  _analytics.SendEvent(name, parameters);
  _analytics.SendBuffer();
}

void AnalyticsSender::SendPopUp(const char* id, const std::string& showReason,
                                const std::string& result) {
  SendAndFlush("pop_up", MakeDictionary(
                             {{"pop_up_id", id}, {"show_reason", showReason}, {"result", result}}));
}

void AnalyticsSender::ClearOpenLevel() {
  // SendFinishAfterLoading takes empty text to mean that no run is open.
  Require(_dataService.AnalyticData()).SetValue("");
  DataStrings& strings = Require(_dataService.Strings());
  // Marked as changed and saved at once; otherwise the old record could be read at the next launch
  // and the same run reported twice.
  strings.SetChanged(true);
  strings.Save();
}

}  // namespace vantor
